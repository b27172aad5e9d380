# What a check script finds wrong, gathered so that one run names every
# failure: Fail() notes one as it is found, ReportFailures() ends the script
# with them all, or quietly when there are none.
set(failures)
function(Fail message)
  set(failures ${failures} "${message}" PARENT_SCOPE)
endfunction()

function(ReportFailures)
  if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "${report}")
  endif()
endfunction()
