# A stripped install, the Debian package's among them, also drops the
# .comment section (the compilers' names and versions) of what the game
# installs, as Debian's dh_strip does with the binaries of its packages.
#
#   zumeko_strip_comment_on_install(TARGET DESTINATION)
function(zumeko_strip_comment_on_install target destination)
  if(NOT (UNIX AND NOT APPLE AND CMAKE_STRIP))
    return()
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      set(binary [[${destination}/$<TARGET_FILE_NAME:${target}>]])
      cmake_path(ABSOLUTE_PATH binary BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
      execute_process(COMMAND [[${CMAKE_STRIP}]] --remove-section=.comment \"\$ENV{DESTDIR}\${binary}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endfunction()
