# Rewrites the build tree's compile_commands.json (which CMake writes with
# one entry a compiled file) so that tools find every source: the entry of a
# batch (cmake/Batches.cmake) becomes one entry for each file the batch
# includes, with the batch's command compiling that file instead. Run by the
# build (the "compile_commands" target) after each configuration:
#
#   cmake -DFW_BUILD_DIR=out -DFW_SOURCE_DIR=. -P cmake/CompileCommands.cmake
#
# A file without batch entries (already rewritten, or a tree configured with
# -DFW_BATCHES=OFF) is left as it is.
set(_json "${FW_BUILD_DIR}/compile_commands.json")
if(NOT EXISTS "${_json}")
  return()
endif()
file(READ "${_json}" _doc)
if(NOT _doc MATCHES "/batches/[^\"]*batch[0-9]+\\.cpp\"")
  return()
endif()

string(JSON _count LENGTH "${_doc}")
set(_body "")
set(_separator "")
set(_expanded 0)
if(_count GREATER 0)
  math(EXPR _last "${_count} - 1")
  foreach(_i RANGE ${_last})
    string(JSON _entry GET "${_doc}" ${_i})
    string(JSON _file GET "${_entry}" file)
    if(NOT _file MATCHES "/batches/.*batch[0-9]+\\.cpp$" OR NOT EXISTS "${_file}")
      string(APPEND _body "${_separator}${_entry}")
      set(_separator ",\n")
      continue()
    endif()
    # A batch names its files from the source tree's top, one include a line.
    file(STRINGS "${_file}" _lines REGEX "^#include \"")
    foreach(_line IN LISTS _lines)
      string(REGEX REPLACE "^#include \"(.*)\"$" "\\1" _member "${_line}")
      set(_member "${FW_SOURCE_DIR}/${_member}")
      # The path as JSON writes it within a string.
      string(REPLACE "\\" "\\\\" _quoted "${_member}")
      string(REPLACE "\"" "\\\"" _quoted "${_quoted}")
      string(REPLACE "${_file}" "${_quoted}" _memberEntry "${_entry}")
      string(APPEND _body "${_separator}${_memberEntry}")
      set(_separator ",\n")
      math(EXPR _expanded "${_expanded} + 1")
    endforeach()
  endforeach()
endif()

file(WRITE "${_json}.new" "[\n${_body}\n]\n")
file(RENAME "${_json}.new" "${_json}")
message(STATUS "compile_commands.json: ${_expanded} sources of batches listed on their own")
