# Starts the game where there is no display: it must say so in one line and
# exit with a failure status, without Qt's own report and without a core dump.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ${GAME}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE errors
  TIMEOUT 30)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "exit status ${status}, expected 1; said: ${out}${errors}")
endif()
if(NOT "${out}${errors}" STREQUAL "zumeko: no display to open the window on (DISPLAY is not set)\n")
  message(FATAL_ERROR "said: [${out}${errors}]")
endif()
