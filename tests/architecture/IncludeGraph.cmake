# The arrows between the libraries of src/ point one way, and the game's
# logic includes no Qt. Prints the arrows found, one line per library, and
# fails on any that is not allowed.
#
#   cmake -D SOURCE_DIR=<the project> -P IncludeGraph.cmake

cmake_minimum_required(VERSION 3.25)

# What each library may include, itself among them.
set(allowed_model model)
set(allowed_referee referee model)
set(allowed_opponent opponent model)
set(allowed_core core referee opponent model)
set(allowed_artwork artwork model)
set(allowed_ui ui core artwork model)
set(allowed_narration narration model referee)
set(allowed_access access narration ui core artwork model)
# The sounds: which happening makes which, and their synthesis, without Qt;
# the game's side of them, beside the window; and the module that plays them
# through Qt Multimedia, which knows nothing of the window.
set(allowed_sound sound model)
set(allowed_audio audio sound ui core artwork model)
set(allowed_audio_output audio_output sound model)
# The AT-SPI guard, a workaround for Qt's bridge, knows nothing of the game.
set(allowed_atspi_guard atspi_guard)
set(allowed_app app access audio atspi_guard ui core artwork model)
# The game's logic, and what a reader is told of it: no Qt.
set(without_qt model referee opponent core narration sound)

set(libraries model referee opponent core artwork ui narration sound access audio audio_output atspi_guard app)
set(faults "")
foreach(library IN LISTS libraries)
  file(GLOB sources ${SOURCE_DIR}/src/${library}/*.h ${SOURCE_DIR}/src/${library}/*.cpp)
  set(arrows "")
  foreach(source IN LISTS sources)
    cmake_path(GET source FILENAME name)
    file(STRINGS ${source} includes REGEX "^#include [\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include \"([a-z_]+)/")
        set(target ${CMAKE_MATCH_1})
        list(APPEND arrows ${target})
        if(NOT target IN_LIST allowed_${library})
          list(APPEND faults "src/${library}/${name} includes ${target}: ${line}")
        endif()
      elseif(line MATCHES "^#include <Q" AND library IN_LIST without_qt)
        list(APPEND faults "src/${library}/${name} includes Qt: ${line}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES arrows)
  list(REMOVE_ITEM arrows ${library})
  list(SORT arrows)
  list(JOIN arrows ", " arrow_list)
  message(STATUS "${library} -> ${arrow_list}")
endforeach()

if(faults)
  list(JOIN faults "\n  " fault_lines)
  message(FATAL_ERROR "includes against the direction of the arrows:\n  ${fault_lines}")
endif()
