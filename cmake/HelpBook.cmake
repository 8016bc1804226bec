# Packs the manual's pages under docs/help/ into the help book
# formwrighter.htb beside the program (and beside the test programs, where
# the tests look for it), with CMake's own archiver.

set(FW_HELP_DIR ${CMAKE_SOURCE_DIR}/docs/help)
set(FW_HELP_BOOK ${CMAKE_BINARY_DIR}/formwrighter.htb)

file(GLOB _fw_help_files CONFIGURE_DEPENDS RELATIVE ${FW_HELP_DIR} ${FW_HELP_DIR}/*)
list(SORT _fw_help_files)
set(_fw_help_paths "")
foreach(_h IN LISTS _fw_help_files)
  list(APPEND _fw_help_paths ${FW_HELP_DIR}/${_h})
endforeach()

add_custom_command(
  OUTPUT ${FW_HELP_BOOK}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${FW_HELP_BOOK}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${FW_HELP_BOOK} --format=zip -- ${_fw_help_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${FW_HELP_BOOK} ${CMAKE_BINARY_DIR}/tests/
  WORKING_DIRECTORY ${FW_HELP_DIR}
  DEPENDS ${_fw_help_paths}
  COMMENT "Packing the help book formwrighter.htb"
  VERBATIM)
add_custom_target(help_book ALL DEPENDS ${FW_HELP_BOOK})
add_dependencies(formwrighter help_book)
