# What a check script says of a command that did not end in time: how long it
# was allowed, and how busy the machine was then, so that a failure in a
# loaded CI run tells load from a hang.
#
#   include(.../Lateness.cmake)
#   execute_process(... TIMEOUT 30 RESULT_VARIABLE status)
#   if(status MATCHES "timeout")
#     NeverEnded(words 30)   # "did not end within 30 s (load 3.24 3.68 3.95 (1, 5, 15 min) on 15 cores, ...)"

function(NeverEnded variable allowed)
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  set(load "")
  if(EXISTS /proc/loadavg)
    file(READ /proc/loadavg load)
    string(REGEX MATCH "^[^ ]+ [^ ]+ [^ ]+" load "${load}")
  endif()
  if(load)
    set(words "load ${load} (1, 5, 15 min) on ${cores} cores")
  else()
    set(words "${cores} cores, their load unknown")
  endif()
  if(EXISTS /proc/pressure/cpu)
    file(STRINGS /proc/pressure/cpu pressure LIMIT_COUNT 1 REGEX "^some ")
    if(pressure MATCHES "avg10=([0-9.]+)")
      string(APPEND words ", some task waiting for a CPU ${CMAKE_MATCH_1} % of the last 10 s")
    endif()
  endif()
  set(${variable} "did not end within ${allowed} s (${words})" PARENT_SCOPE)
endfunction()
