# Writes OUTPUT, the ctest entries of one unit program: PREFIX.SUITE runs the suite
# SUITE of PROGRAM in one process.
#   cmake -DPROGRAM=path -DPREFIX=unit.calc -DOUTPUT=file -P unit_suites.cmake
execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listing
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}): ${errors}")
endif()
set(text "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line ${lines})
  # Suite lines start in the first column ("Suite." or "Prefix/Suite/0.  # TypeParam = ...").
  if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND text "add_test([=[${PREFIX}.${suite}]=] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
    string(APPEND text "set_tests_properties([=[${PREFIX}.${suite}]=] PROPERTIES LABELS unit TIMEOUT 300)\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${text}")
