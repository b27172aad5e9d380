# Packs the build in BUILD_DIR into a Debian package in WORK_DIR and checks it
# as Debian checks its own: lintian, with its pedantic and experimental tags,
# finds no error, warning, info or pedantic tag (an experimental one is only
# shown), hardening-check finds the installed program hardened, it recommends
# Qt's Wayland platform, and it depends on Qt Multimedia for its audio module.
# WORK_DIR is removed afterwards, whatever the outcome.
#
#   cmake -D BUILD_DIR=... -D WORK_DIR=... -D CPACK=... -D LINTIAN=... -D HARDENING_CHECK=... -D BINDIR=...
#         -D PROCESSOR=...
#         -P DebianPackage.cmake

include(${CMAKE_CURRENT_LIST_DIR}/Failures.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB package ${WORK_DIR}/*.deb)
if(NOT status EQUAL 0 OR NOT package)
  Fail("cpack failed:\n${output}")
else()
  execute_process(COMMAND ${LINTIAN} -EvIL +pedantic --fail-on error,warning,info,pedantic ${package}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    Fail("lintian -EvIL +pedantic: status ${status}\n${output}")
  endif()

  # Qt's Wayland platform, which apt installs with the game by default.
  execute_process(COMMAND dpkg-deb --field ${package} Recommends OUTPUT_VARIABLE recommends
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT recommends MATCHES "(^|[ ,])qt6-wayland([ ,(]|$)")
    Fail("the package recommends [${recommends}], not qt6-wayland")
  endif()

  # Qt Multimedia, which only the audio module links, and which the program
  # loads only for sound: dpkg-shlibdeps finds it there.
  execute_process(COMMAND dpkg-deb --field ${package} Depends OUTPUT_VARIABLE depends
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT depends MATCHES "(^|[ ,])libqt6multimedia6([ ,(]|$)")
    Fail("the package depends on [${depends}], not on libqt6multimedia6")
  endif()

  set(root ${WORK_DIR}/root)
  if(NOT IS_ABSOLUTE "${BINDIR}")
    set(BINDIR /usr/${BINDIR})
  endif()
  execute_process(COMMAND dpkg-deb --extract ${package} ${root} RESULT_VARIABLE status ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    Fail("dpkg-deb --extract ${package}: ${output}")
  else()
    # hardening-check asks for each architecture's control-flow protection
    # that it knows of: x86's (IBT and shadow stack) and, Debian 13's on,
    # AArch64's (BTI and PAC); the program is asked only for its own. Not even
    # for x86's, though: Debian 12's and 13's C start files (Scrt1.o, crti.o)
    # are built without it, so the linker marks no program of those systems as
    # protected, whatever the compiler did for the game's code.
    # Its "Stack clash protection: unknown" fails nothing, and is all it can
    # tell of this program: it knows the protection only by the probing loop
    # of a stack allocation of variable size, and the game makes none. Its
    # fixed frames are probed one page at a time where they pass a page
    # (main's, which holds the window), and need no probe where they do not.
    set(skipped --nocfprotection)
    execute_process(COMMAND ${HARDENING_CHECK} --help OUTPUT_VARIABLE help ERROR_VARIABLE help)
    if(NOT PROCESSOR MATCHES "^(aarch64|arm64)$" AND help MATCHES "--nobranchprotection")
      list(APPEND skipped --nobranchprotection)
    endif()
    execute_process(COMMAND ${HARDENING_CHECK} ${skipped} ${root}${BINDIR}/zumeko
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      Fail("hardening-check: status ${status}\n${output}")
    endif()
  endif()
endif()
file(REMOVE_RECURSE ${WORK_DIR})

ReportFailures()
