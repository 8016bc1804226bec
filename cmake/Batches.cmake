# Sources compiled in batches: several files of one target as one
# translation unit, which loads the precompiled header, parses the headers
# the files share and generates the code of the templates they share once a
# batch instead of once a file. A file's batch is picked from a hash of its
# path, so that a new file joins one batch and leaves the others as they
# were. Files that cannot share a translation unit (a helper of the same
# name as one in another file of the target, outside a class; a macro left
# defined) are named in FW_SOURCES_ALONE (the program's, in the top
# CMakeLists.txt) or FW_TESTS_ALONE (tests/CMakeLists.txt) and compiled on
# their own; a batch that does not compile is compiled again file by file
# (scripts/compile-batch.sh), with a note naming it, so that a new file that
# clashes never breaks the build. -DFW_BATCHES=OFF compiles every file on
# its own. A batch names its files from the source tree's top, so the
# compiler cache serves it to any checkout.
option(FW_BATCHES "Compile each target's sources in batches" ON)

# The sources to compile for <target> from its <ARGN> files, in about
# <count> batches, leaving alone the files (relative to <base>) in the list
# named <alone>.
function(fw_batches out target count base alone)
  if(NOT FW_BATCHES)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(_compiled "")
  foreach(_s IN LISTS ARGN)
    file(RELATIVE_PATH _rel ${base} ${_s})
    if(_rel IN_LIST ${alone})
      list(APPEND _compiled ${_s})
    else()
      string(MD5 _hash "${_rel}")
      string(SUBSTRING "${_hash}" 0 4 _hash)
      math(EXPR _batch "0x${_hash} % ${count}")
      file(RELATIVE_PATH _top ${CMAKE_SOURCE_DIR} ${_s})
      string(APPEND _content${_batch} "#include \"${_top}\"\n")
      # Still listed with the target, for editors, but compiled in a batch.
      set_source_files_properties(${_s} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()
  foreach(_batch RANGE 1 ${count})
    math(EXPR _batch "${_batch} - 1")
    if(DEFINED _content${_batch})
      set(_file ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}/batch${_batch}.cpp)
      file(CONFIGURE OUTPUT ${_file} CONTENT "${_content${_batch}}")
      list(APPEND _compiled ${_file})
    endif()
  endforeach()
  set(${out} ${_compiled} PARENT_SCOPE)
endfunction()

# A target whose sources come from fw_batches: a fixture or helper in a
# file's anonymous namespace is sound in a batch too (the warning takes the
# batched file for a header), and a batch whose files clash is compiled file
# by file.
function(fw_batch_target target)
  if(FW_BATCHES)
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    set(_launcher ${CMAKE_SOURCE_DIR}/scripts/compile-batch.sh ${CMAKE_CXX_COMPILER_LAUNCHER})
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${_launcher}")
  endif()
endfunction()
