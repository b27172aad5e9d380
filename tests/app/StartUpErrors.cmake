# Starts the game where it cannot start: it must say what went wrong in one
# line and exit with a failure status, without Qt's own report and without a
# core dump. No display is needed: a display number no server answers stands
# for a closed display.
set(closed_display :4095)

function(expect_start_up_error expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${ARGN}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE errors
    TIMEOUT 30)
  if(NOT status EQUAL 1)
    message(SEND_ERROR "${ARGN}: exit status ${status}, expected 1; said: ${out}${errors}")
  elseif(NOT "${out}${errors}" STREQUAL "${expected}\n")
    message(SEND_ERROR "${ARGN}: said [${out}${errors}], expected [${expected}]")
  endif()
endfunction()

# The display is out of reach: the game says which. X11's plugin is Linux's.
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux")
  expect_start_up_error("zumeko: no display to open the window on (DISPLAY is not set)"
    --unset=DISPLAY ${GAME} -platform xcb)
  expect_start_up_error("zumeko: cannot open the window on the display \"${closed_display}\""
    DISPLAY=${closed_display} ${GAME} -platform xcb)
endif()
# Anything else: the game tells what Qt said last, whatever the display.
foreach(display --unset=DISPLAY DISPLAY=${closed_display})
  expect_start_up_error("zumeko: Could not find the Qt platform plugin \"nosuch\" in \"\""
    ${display} ${GAME} -platform nosuch)
endforeach()
