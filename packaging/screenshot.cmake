# Takes the calculator's screen with the headless backend:
#   cmake -DQUILLET=... -DSCRIPT=... -DOUTPUT_DIR=... -P screenshot.cmake
foreach(name QUILLET_MACHINE QUILLET_DRIVES QUILLET_TRACE QUILLET_SCRIPT_FD QUILLET_SVGA)
  unset(ENV{${name}})
endforeach()
set(ENV{QUILLET_VIDEO} headless)
set(ENV{QUILLET_SCRIPT} ${SCRIPT})
set(ENV{QUILLET_SNAPSHOTS} ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${OUTPUT_DIR})
execute_process(COMMAND ${QUILLET} /C WORKING_DIRECTORY ${OUTPUT_DIR}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0 OR NOT EXISTS ${OUTPUT_DIR}/calculator.png)
  message(FATAL_ERROR "The headless calculator did not give its screen (exit ${result})")
endif()
