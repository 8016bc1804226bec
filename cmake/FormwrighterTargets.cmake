# Helpers that keep each top folder a self-contained static library whose
# sources are picked up by folder, so adding a file needs no CMake edit.

include(${CMAKE_CURRENT_LIST_DIR}/Batches.cmake)

set(FW_PROJECT_LIBS "" CACHE INTERNAL "")

function(fw_library name)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${name}/*.cpp)
  list(FILTER _src EXCLUDE REGEX "/${name}/main\\.cpp$")
  # Loadable modules are built on their own (see the top CMakeLists.txt).
  list(FILTER _src EXCLUDE REGEX "/modules/")
  if(_src)
    # About eight files a batch (cmake/Batches.cmake).
    list(LENGTH _src _count)
    math(EXPR _batches "(${_count} + 7) / 8")
    fw_batches(_compiled ${name} ${_batches} ${CMAKE_SOURCE_DIR} FW_SOURCES_ALONE ${_src})
    add_library(${name} STATIC ${_src} ${_compiled})
    fw_batch_target(${name})
    target_precompile_headers(${name} REUSE_FROM fwpch)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN} ${wxWidgets_LIBRARIES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN} ${wxWidgets_LIBRARIES})
  endif()
  set(FW_PROJECT_LIBS ${FW_PROJECT_LIBS} ${name} CACHE INTERNAL "")
endfunction()

# The project libraries a library stands on, itself first.
function(fw_library_closure out lib)
  set(_libs ${lib})
  set(_seen "")
  while(_libs)
    list(POP_FRONT _libs _l)
    if(_l IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_l})
    get_target_property(_type ${_l} TYPE)
    if(_type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_deps ${_l} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(_deps ${_l} LINK_LIBRARIES)
    endif()
    foreach(_d IN LISTS _deps)
      if(_d IN_LIST FW_PROJECT_LIBS)
        list(APPEND _libs ${_d})
      endif()
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# Links a program with a library and everything below it, as plain archives:
# nothing registers itself from a static initialiser, so the linker may drop
# what nobody names. Element classes are named by their groups' registration
# functions (elements/elementgroups.h), which the program calls at start.
# The program's sources use the shared precompiled header; a folder whose
# sources want another sets FW_PRECOMPILED to the target that makes it.
function(fw_link_project target lib)
  fw_library_closure(_seen ${lib})
  if(FW_PRECOMPILED)
    target_precompile_headers(${target} REUSE_FROM ${FW_PRECOMPILED})
  else()
    target_precompile_headers(${target} REUSE_FROM fwpch)
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${_seen} ${wxWidgets_LIBRARIES})
endfunction()
