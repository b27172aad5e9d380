# Checks that the manual page PAGE names every option that the game's --help
# lists, so that a new option is not left out of it.
#
#   cmake -D GAME=... -D PAGE=... -P ManualPage.cmake

execute_process(COMMAND ${GAME} --help RESULT_VARIABLE status OUTPUT_VARIABLE usage ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GAME} --help: status ${status}\n${errors}")
endif()
# In the usage each option starts its entry after two spaces.
string(REGEX MATCHALL "  --?[a-z]+" options "${usage}")
if(NOT options)
  message(FATAL_ERROR "${GAME} --help lists no option:\n${usage}")
endif()

file(READ ${PAGE} page)
set(missing)
foreach(option IN LISTS options)
  string(STRIP "${option}" option)
  # troff writes a dash as \-, and the name must not run on into a longer one.
  string(REPLACE "-" "\\\\-" pattern "${option}")
  if(NOT page MATCHES "${pattern}([^a-z]|$)")
    list(APPEND missing ${option})
  endif()
endforeach()
if(missing)
  list(JOIN missing " " missing)
  message(FATAL_ERROR "${PAGE} does not name ${missing}, which --help lists")
endif()
