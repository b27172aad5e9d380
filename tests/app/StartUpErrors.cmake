# Starts the game where it cannot start: it must say what went wrong in one
# line and exit with a failure status, without Qt's own report and without a
# core dump. No display is needed: a display number no server answers stands
# for a closed display. GAME is the command that starts the program, SYSTEM
# the system it is built for.
include(${CMAKE_CURRENT_LIST_DIR}/../support/Lateness.cmake)
set(closed_display :4095)
set(allowed 30)  # seconds for the game to give up

function(expect_start_up_error expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${ARGN}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE errors
    TIMEOUT ${allowed})
  if(status MATCHES "timeout")
    NeverEnded(late ${allowed})
    message(SEND_ERROR "${ARGN}: ${late}; said: ${out}${errors}")
  elseif(NOT status EQUAL 1)
    message(SEND_ERROR "${ARGN}: exit status ${status}, expected 1; said: ${out}${errors}")
  elseif(NOT "${out}${errors}" STREQUAL "${expected}\n")
    message(SEND_ERROR "${ARGN}: said [${out}${errors}], expected [${expected}]")
  endif()
endfunction()

# The display is out of reach: the game says which. X11's plugin is Linux's.
if(SYSTEM STREQUAL "Linux")
  expect_start_up_error("zumeko: no display to open the window on (DISPLAY is not set)"
    --unset=DISPLAY ${GAME} -platform xcb)
  expect_start_up_error("zumeko: cannot open the window on the display \"${closed_display}\""
    DISPLAY=${closed_display} ${GAME} -platform xcb)
endif()
# Qt's Wayland platform missing where a Wayland display is named: the game
# names the plugin and Debian's package of it, rather than the X display
# that Qt tries next and finds out of reach or unset. A copy of the game
# stands beside a qt.conf that takes its plugins from a folder holding all of
# Qt's platforms but Wayland's. Where the plugin is there, a Wayland display
# no server answers is out of reach like an X one. QT_PLATFORMS is Qt's
# folder of platform plugins.
if(SYSTEM STREQUAL "Linux")
  set(closed_wayland_display zumeko-closed-display)
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR}/plugins/platforms)
  file(GLOB platforms ${QT_PLATFORMS}/*.so)
  foreach(platform IN LISTS platforms)
    get_filename_component(name ${platform} NAME)
    if(NOT name MATCHES "^libqwayland")
      file(CREATE_LINK ${platform} ${WORK_DIR}/plugins/platforms/${name} SYMBOLIC)
    endif()
  endforeach()
  file(WRITE ${WORK_DIR}/qt.conf "[Paths]\nPlugins=${WORK_DIR}/plugins\n")
  file(COPY ${GAME} DESTINATION ${WORK_DIR})
  get_filename_component(game_name ${GAME} NAME)
  foreach(display --unset=DISPLAY DISPLAY=${closed_display})
    expect_start_up_error(
      "zumeko: cannot open the window on the display \"${closed_wayland_display}\": Qt's platform plugin \"wayland\" is missing (on Debian, install qt6-wayland)"
      ${display} WAYLAND_DISPLAY=${closed_wayland_display} XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=${WORK_DIR}
      ${WORK_DIR}/${game_name})
  endforeach()
  file(GLOB wayland_platform ${QT_PLATFORMS}/libqwayland*.so)
  if(wayland_platform)
    expect_start_up_error("zumeko: cannot open the window on the display \"${closed_wayland_display}\""
      --unset=DISPLAY WAYLAND_DISPLAY=${closed_wayland_display} XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=${WORK_DIR}
      ${GAME})
  endif()
  file(REMOVE_RECURSE ${WORK_DIR})
endif()
# Anything else: the game tells what Qt said last, whatever the display.
foreach(display --unset=DISPLAY DISPLAY=${closed_display})
  expect_start_up_error("zumeko: Could not find the Qt platform plugin \"nosuch\" in \"\""
    ${display} ${GAME} -platform nosuch)
endforeach()
