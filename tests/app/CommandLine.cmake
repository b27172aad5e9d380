# Runs the game where there is no display, with command lines it must answer
# before it needs one, and checks the exit status and both streams of each.
# GAME is the command that starts the program, VERSION the project's.

include(${CMAKE_CURRENT_LIST_DIR}/../support/Lateness.cmake)
set(failures "")
set(allowed 30)  # seconds for an answer

# expect(NAME name PLATFORM qt-platform ARGUMENTS ... STATUS status OUT regex ERRORS regex)
function(expect)
  cmake_parse_arguments(PARSE_ARGV 0 run "" "NAME;PLATFORM;STATUS;OUT;ERRORS" "ARGUMENTS")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=${run_PLATFORM}
      ${GAME} ${run_ARGUMENTS}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE errors
    TIMEOUT ${allowed})
  list(JOIN run_ARGUMENTS " " command_line)
  if(status MATCHES "timeout")
    NeverEnded(late ${allowed})
    string(APPEND failures "${run_NAME} (zumeko ${command_line}): ${late}; "
      "said [${out}] and on errors [${errors}]\n")
    set(failures "${failures}" PARENT_SCOPE)
  elseif(NOT status STREQUAL run_STATUS OR NOT out MATCHES "${run_OUT}" OR NOT errors MATCHES "${run_ERRORS}")
    string(APPEND failures "${run_NAME} (zumeko ${command_line}): exit status ${status}, expected ${run_STATUS}; "
      "said [${out}] and on errors [${errors}]\n")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

# With xcb and no display, Qt would stop the game with status 1 as soon as it
# started: these are answered before it starts.
expect(NAME Version PLATFORM xcb ARGUMENTS --version STATUS 0 OUT "^zumeko ${VERSION}\n$" ERRORS "^$")
expect(NAME Help PLATFORM xcb ARGUMENTS --help
  STATUS 0 OUT "^Usage: zumeko \\[OPTION\\]\\.\\.\\.\n.*--version.*-platform NAME" ERRORS "^$")
expect(NAME UnknownOption PLATFORM xcb ARGUMENTS --frobnicate
  STATUS 2 OUT "^$" ERRORS "^zumeko: [^\n]*'--frobnicate'[^\n]*\n$")
expect(NAME QtOptionsAreTaken PLATFORM xcb ARGUMENTS -platform offscreen -style fusion -reverse --version
  STATUS 0 OUT "^zumeko ${VERSION}\n$" ERRORS "^$")

# Qt gets -platform: the platform it names does not exist, so Qt gives up
# with status 1, where offscreen, which the environment names, would have
# opened the window.
expect(NAME QtReadsItsOptions PLATFORM offscreen ARGUMENTS -platform no-such-platform
  STATUS 1 OUT "^$" ERRORS "^zumeko: [^\n]*\n$")

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
