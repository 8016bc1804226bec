# Packs the pictures, icons and pages under resources/ into the zip archive
# that the program reads beside its executable (formwrighter.bin). Only
# CMake's own archiver is used, so no extra tool is needed to build.

set(FW_RESOURCE_DIR ${CMAKE_SOURCE_DIR}/resources)
set(FW_RESOURCE_ARCHIVE ${CMAKE_BINARY_DIR}/formwrighter.bin)

file(GLOB_RECURSE _fw_resources CONFIGURE_DEPENDS
     RELATIVE ${FW_RESOURCE_DIR} ${FW_RESOURCE_DIR}/*)
list(SORT _fw_resources)
set(_fw_resource_paths "")
foreach(_r IN LISTS _fw_resources)
  list(APPEND _fw_resource_paths ${FW_RESOURCE_DIR}/${_r})
endforeach()

# Members are stored under their paths relative to resources/, so
# "about.htm" opens as formwrighter.bin#zip:about.htm.
add_custom_command(
  OUTPUT ${FW_RESOURCE_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${FW_RESOURCE_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${FW_RESOURCE_ARCHIVE} --format=zip -- ${_fw_resources}
  WORKING_DIRECTORY ${FW_RESOURCE_DIR}
  DEPENDS ${_fw_resource_paths}
  COMMENT "Packing the resource archive formwrighter.bin"
  VERBATIM)
add_custom_target(resource_archive ALL DEPENDS ${FW_RESOURCE_ARCHIVE})
add_dependencies(formwrighter resource_archive)

# The utility library's tests read the archive; make them wait for it. The
# test targets are made later in the configure run, hence the deferred call.
function(_fw_resource_archive_for_tests)
  if(TARGET test_base)
    add_dependencies(test_base resource_archive)
  endif()
  # The application's tests open the folder pages' pictures in it.
  if(TARGET test_app)
    add_dependencies(test_app resource_archive)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _fw_resource_archive_for_tests)
