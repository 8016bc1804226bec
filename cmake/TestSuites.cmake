# Read by ctest, not by the configuration: lists the tests of one test
# program and adds one test entry for each of its suites, run as one
# process with a filter. A process starts the toolkit once for a suite's
# tests instead of once for each; the tests of a suite named in
# FW_SUITES_ONE_BY_ONE run one process each, for those that need a fresh
# one. The list is made again only when the program is newer than it.
#
# Each entry runs on an X server of its own (FW_OWN_DISPLAY, a command that
# starts one and runs the program on it): test programs that run side by
# side then never take each other's keyboard focus, activation, clicks or
# clipboard.
#
# ctest counts processors in halves (./test.sh gives it two slots a core):
# an entry takes two, one of the suites named in FW_SUITES_WAITING (sessions
# with real input, which mostly wait for the display) takes one, so that two
# of them share a core and the processors are not left idle meanwhile.
# The suites named in FW_SUITES_LONG, which compile and run large programs,
# start first, beside the checks that compile every header and source, so
# that none of them is left for the end.
#
# Expects: FW_PROGRAM, FW_LIST (the file of add_test calls to write and
# read), FW_WORKDIR, FW_TIMEOUT, FW_SUITES_ONE_BY_ONE, FW_SUITES_WAITING,
# FW_SUITES_LONG, FW_OWN_DISPLAY.
if(NOT EXISTS "${FW_PROGRAM}")
  get_filename_component(_name "${FW_PROGRAM}" NAME)
  add_test(${_name}_NOT_BUILT ${_name}_NOT_BUILT)
  return()
endif()
# The list's first line records the suites it runs one by one.
set(_heading "# one by one: ${FW_SUITES_ONE_BY_ONE}; waiting: ${FW_SUITES_WAITING}; long: ${FW_SUITES_LONG}; display: ${FW_OWN_DISPLAY}")
set(_listed "")
if(EXISTS "${FW_LIST}")
  file(STRINGS "${FW_LIST}" _listed LIMIT_COUNT 1)
endif()
if(NOT _listed STREQUAL _heading OR "${FW_PROGRAM}" IS_NEWER_THAN "${FW_LIST}")
  execute_process(COMMAND "${FW_PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${FW_WORKDIR}"
                  OUTPUT_VARIABLE _listing RESULT_VARIABLE _result TIMEOUT 60)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "could not list the tests of ${FW_PROGRAM}: ${_result}\n${_listing}")
  endif()
  set(_script "${_heading}\n")
  set(_suite "")
  string(REPLACE "\n" ";" _lines "${_listing}")
  foreach(_line IN LISTS _lines)
    # "Suite." or "Prefix/Suite.  # TypeParam = ..." starts a suite; its
    # tests follow, indented, each perhaps with a comment.
    if(_line MATCHES "^([^ #][^ ]*)\\.")
      set(_suite "${CMAKE_MATCH_1}")
      list(FIND FW_SUITES_ONE_BY_ONE "${_suite}" _one_by_one)
      list(FIND FW_SUITES_WAITING "${_suite}" _waiting)
      list(FIND FW_SUITES_LONG "${_suite}" _long)
      if(NOT _long EQUAL -1)
        set(_processors "PROCESSORS 2 COST 500")
      elseif(_waiting EQUAL -1)
        set(_processors "PROCESSORS 2")
      else()
        # Long, and light on the processors: started early, beside the rest.
        set(_processors "PROCESSORS 1 COST 100")
      endif()
      if(_one_by_one EQUAL -1)
        string(APPEND _script
          "add_test([==[${_suite}]==] sh \"${FW_OWN_DISPLAY}\" \"${FW_PROGRAM}\" [==[--gtest_filter=${_suite}.*]==])\n"
          "set_tests_properties([==[${_suite}]==] PROPERTIES WORKING_DIRECTORY \"${FW_WORKDIR}\" "
          "TIMEOUT ${FW_TIMEOUT} ${_processors} ENVIRONMENT FW_TEST=1)\n")
      endif()
    elseif(_line MATCHES "^  ([^ #]+)" AND NOT _one_by_one EQUAL -1)
      set(_test "${_suite}.${CMAKE_MATCH_1}")
      string(APPEND _script
        "add_test([==[${_test}]==] sh \"${FW_OWN_DISPLAY}\" \"${FW_PROGRAM}\" [==[--gtest_filter=${_test}]==])\n"
        "set_tests_properties([==[${_test}]==] PROPERTIES WORKING_DIRECTORY \"${FW_WORKDIR}\" "
        "TIMEOUT ${FW_TIMEOUT} ${_processors} ENVIRONMENT FW_TEST=1)\n")
    endif()
  endforeach()
  file(WRITE "${FW_LIST}" "${_script}")
endif()
include("${FW_LIST}")
