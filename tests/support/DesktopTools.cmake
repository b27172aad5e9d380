# Finds every tool that the desktop tests need, here and in tests/, and stops
# configuring if any is missing, naming in one line every package to install.

set(missing_packages)
macro(zumeko_find_tool variable program package)
  find_program(${variable} ${program} ${ARGN})
  if(NOT ${variable})
    list(APPEND missing_packages ${package})
  endif()
endmacro()

# A private X server, and a user's clicks and keys sent to it through XTest.
zumeko_find_tool(XVFB Xvfb xvfb)
find_package(X11)
if(NOT X11_FOUND)
  list(APPEND missing_packages libx11-dev)
endif()
if(NOT X11_Xtst_FOUND)
  list(APPEND missing_packages libxtst-dev)
endif()

# The game read and played through AT-SPI under a session bus of its own, with
# Debian's Python bindings, and Orca beside a window manager. The Python is
# the system's, whose packages hold the bindings.
zumeko_find_tool(DBUS_RUN_SESSION dbus-run-session dbus-daemon)
zumeko_find_tool(DBUS_DAEMON dbus-daemon dbus-daemon)
# Qt's AT-SPI bridge read past a call's arguments, seen by valgrind's memcheck.
zumeko_find_tool(VALGRIND valgrind valgrind)
zumeko_find_tool(AT_SPI_BUS_LAUNCHER at-spi-bus-launcher at-spi2-core PATHS /usr/libexec /usr/lib/at-spi2-core)
zumeko_find_tool(SYSTEM_PYTHON3 python3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(python_modules pyatspi Xlib.ext.xtest speechd numpy)
set(python_packages python3-pyatspi python3-xlib python3-speechd python3-numpy)
foreach(module package IN ZIP_LISTS python_modules python_packages)
  set(module_missing 1)
  if(SYSTEM_PYTHON3)
    execute_process(COMMAND ${SYSTEM_PYTHON3} -c "import ${module}"
      RESULT_VARIABLE module_missing OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(module_missing)
    list(APPEND missing_packages ${package})
  endif()
endforeach()
zumeko_find_tool(ORCA orca orca)
zumeko_find_tool(METACITY metacity metacity)
# Orca's speech as a listener hears it: Speech Dispatcher's espeak-ng, into a
# PulseAudio sink that plays in real time, in the Dutch locale made from its
# source.
zumeko_find_tool(PULSEAUDIO pulseaudio pulseaudio)
zumeko_find_tool(SPEECH_DISPATCHER speech-dispatcher speech-dispatcher)
zumeko_find_tool(SPEECH_DISPATCHER_ESPEAK_NG sd_espeak-ng speech-dispatcher-espeak-ng
  PATHS /usr/lib/speech-dispatcher-modules /usr/libexec/speech-dispatcher-modules NO_DEFAULT_PATH)
# The game's sound, played into the same kind of sink and recorded from its
# monitor.
zumeko_find_tool(PAREC parec pulseaudio-utils)
zumeko_find_tool(PACAT pacat pulseaudio-utils)
find_file(DUTCH_LOCALE_SOURCE nl_NL PATHS /usr/share/i18n/locales NO_DEFAULT_PATH)
if(NOT DUTCH_LOCALE_SOURCE)
  list(APPEND missing_packages locales)
endif()

# The game on a Wayland desktop of its own: a headless sway, with grim for
# its pictures, Qt's Wayland platform for the game, and libwayland's client
# library for the test's own pointer.
zumeko_find_tool(SWAY sway sway)
zumeko_find_tool(SWAYMSG swaymsg sway)
zumeko_find_tool(GRIM grim grim)
# The plugin is libqwayland-generic.so in Qt 6.4 and 6.8, libqwayland.so in 6.11.
file(GLOB qt_wayland_platform ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/libqwayland*.so)
if(NOT qt_wayland_platform)
  list(APPEND missing_packages qt6-wayland)
endif()
find_path(WAYLAND_CLIENT_INCLUDE_DIR wayland-client.h)
find_library(WAYLAND_CLIENT_LIBRARY wayland-client)
if(NOT WAYLAND_CLIENT_INCLUDE_DIR OR NOT WAYLAND_CLIENT_LIBRARY)
  list(APPEND missing_packages libwayland-dev)
endif()

# The installed tree, as the desktops' validators see it, and the Debian
# package: dpkg-shlibdeps and file for its dependencies, then lintian and
# hardening-check.
zumeko_find_tool(DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils)
zumeko_find_tool(APPSTREAMCLI appstreamcli appstream)
zumeko_find_tool(DPKG_SHLIBDEPS dpkg-shlibdeps dpkg-dev)
zumeko_find_tool(FILE_COMMAND file file)
zumeko_find_tool(LINTIAN lintian lintian)
zumeko_find_tool(HARDENING_CHECK hardening-check devscripts)

if(missing_packages)
  list(REMOVE_DUPLICATES missing_packages)
  list(JOIN missing_packages " " missing_packages)
  # The leading space keeps CMake from wrapping the line.
  message(FATAL_ERROR " The desktop tests need what is missing: install ${missing_packages} "
    "(tools/install-dependencies test does), or configure with -DZUMEKO_DESKTOP_TESTS=OFF")
endif()
