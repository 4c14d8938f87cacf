# Read by CTest for one test program of the sanitizer build (see
# tambrin_test_batches): adds its tests in batches of TB_SIZE, each batch a
# test that runs them in one process.  The list is made again when the
# program is newer than it.  The batches of the programs with the most tests
# start first (their COST), so that none of them is left to run at the end.
if(NOT EXISTS "${TB_PROGRAM}")
  add_test("${TB_NAME}_NOT_BUILT" "${TB_NAME}_NOT_BUILT")
  return()
endif()
set(tb_list "${TB_DIR}/${TB_NAME}_batches.cmake")
if(NOT EXISTS "${tb_list}" OR NOT "${tb_list}" IS_NEWER_THAN "${TB_PROGRAM}" OR
   NOT "${tb_list}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
  execute_process(COMMAND ${TB_LAUNCHER} "${TB_PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${TB_DIR}" TIMEOUT 120
                  OUTPUT_VARIABLE tb_out ERROR_VARIABLE tb_err RESULT_VARIABLE tb_rc)
  if(NOT tb_rc EQUAL 0)
    message(FATAL_ERROR "${TB_PROGRAM} --gtest_list_tests failed (${tb_rc}):\n${tb_out}\n${tb_err}")
  endif()
  # Suite lines ("Suite." or "Suite/0.  # TypeParam = ..."), then their
  # tests, two spaces in ("Name" or "Name/1  # GetParam() = ...").
  string(REPLACE ";" "," tb_out "${tb_out}")
  string(REPLACE "\n" ";" tb_lines "${tb_out}")
  set(tb_suite "")
  set(tb_tests "")
  foreach(tb_line IN LISTS tb_lines)
    if(tb_line MATCHES "^([^ ]+\\.)( |$)")
      set(tb_suite "${CMAKE_MATCH_1}")
    elseif(tb_line MATCHES "^  ([^ ]+)" AND NOT tb_suite STREQUAL "")
      list(APPEND tb_tests "${tb_suite}${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(tb_command "")
  foreach(tb_word IN LISTS TB_LAUNCHER)
    string(APPEND tb_command " [==[${tb_word}]==]")
  endforeach()
  string(APPEND tb_command " [==[${TB_PROGRAM}]==]")
  list(LENGTH tb_tests tb_count)
  set(tb_text "")
  set(tb_batch 0)
  set(tb_first 0)
  while(tb_first LESS tb_count)
    math(EXPR tb_batch "${tb_batch} + 1")
    list(SUBLIST tb_tests ${tb_first} ${TB_SIZE} tb_some)
    list(JOIN tb_some ":" tb_filter)
    set(tb_test_name "${TB_NAME}.batch${tb_batch}")
    string(APPEND tb_text "add_test([==[${tb_test_name}]==]${tb_command} [==[--gtest_filter=${tb_filter}]==])\n"
           "set_tests_properties([==[${tb_test_name}]==] PROPERTIES WORKING_DIRECTORY [==[${TB_DIR}]==]"
           " TIMEOUT ${TB_TIMEOUT} LABELS [==[${TB_NAME}]==] COST ${tb_count})\n")
    math(EXPR tb_first "${tb_first} + ${TB_SIZE}")
  endwhile()
  file(WRITE "${tb_list}" "${tb_text}")
endif()
include("${tb_list}")
