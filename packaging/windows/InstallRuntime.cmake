# Installed after the program and its Qt plugins: every DLL they load that
# Windows does not have, found in ZUMEKO_WINDOWS_DLL_DIRS, stripped when the
# install is, and the licence of each, from the Debian package that holds it.
# A DLL that is neither there nor one of Windows' own stops the install.
#
# Set by packaging/windows: PROGRAMS, the installed program and plugins,
# relative to the prefix; DLL_DIRS, where their DLLs are; SYSTEM_DLL_DIR,
# Wine's folder of Windows' own DLLs, by which they are told apart; OBJDUMP,
# STRIP; LICENCES, the folder of licences in the prefix; QT_BIN, the folder
# of Qt's own DLLs, whose licences are installed with Qt's, and QT_SOURCE,
# the Debian source package they were built from.

# An install script runs under CMake's oldest policies unless it says otherwise.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# The DLLs a program or DLL names in its import table. CMake's own
# file(GET_RUNTIME_DEPENDENCIES) looks for them by their names in lower case,
# and so misses Qt6Core.dll on Linux, whose file names keep their case.
function(imported_dlls file out)
  execute_process(COMMAND ${OBJDUMP} -p "${file}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${headers}")
  list(TRANSFORM lines REPLACE "DLL Name: " "")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

# Every DLL the programs load, and the DLLs those load in turn, found in
# DLL_DIRS, or known as Windows' own when Wine has them. Windows' API sets are
# names, not files.
list(TRANSFORM PROGRAMS PREPEND "${prefix}/" OUTPUT_VARIABLE to_scan)
set(found)
set(seen)
set(missing)
while(to_scan)
  list(POP_FRONT to_scan file)
  imported_dlls("${file}" dlls)
  foreach(dll IN LISTS dlls)
    string(TOLOWER "${dll}" name)
    if(name IN_LIST seen OR name MATCHES "^(api|ext)-ms-")
      continue()
    endif()
    list(APPEND seen "${name}")
    set(path "")
    foreach(folder IN LISTS DLL_DIRS)
      if(EXISTS "${folder}/${dll}")
        set(path "${folder}/${dll}")
        break()
      endif()
    endforeach()
    if(path)
      list(APPEND found "${path}")
      list(APPEND to_scan "${path}")
    elseif(NOT EXISTS "${SYSTEM_DLL_DIR}/${name}")
      list(APPEND missing "${dll}")
    endif()
  endforeach()
endwhile()
if(missing)
  message(FATAL_ERROR "No folder holds these DLLs that the game loads, and they are not Windows' own: ${missing}")
endif()

# Each DLL's licence, and where its source is: the Debian source package it
# was built from, which Debian's archives keep.
set(licence_files)
set(sources "")
foreach(dll IN LISTS found)
  get_filename_component(name "${dll}" NAME)
  file(INSTALL "${dll}" DESTINATION "${prefix}")
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${STRIP} --strip-unneeded "${prefix}/${name}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
  if(dll MATCHES "^${QT_BIN}/")
    string(APPEND sources "${name}: Qt, from Debian's source package ${QT_SOURCE}; licence: qt/LGPL-3.0-only.txt, "
      "and qt/debian-copyright for each of its parts\n")
  else()
    execute_process(COMMAND dpkg-query --search "${dll}" OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    execute_process(COMMAND dpkg-query --show "--showformat=\${source:Package} \${source:Version}" ${package}
      OUTPUT_VARIABLE source COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(licence /usr/share/doc/${package}/copyright REALPATH)
    get_filename_component(folder "${licence}" DIRECTORY)
    get_filename_component(licence_package "${folder}" NAME)
    list(APPEND licence_files "${licence}")
    string(APPEND sources "${name}: from Debian's source package ${source}; licence: ${licence_package}-copyright.txt\n")
  endif()
endforeach()
list(REMOVE_DUPLICATES licence_files)
foreach(licence IN LISTS licence_files)
  get_filename_component(folder "${licence}" DIRECTORY)
  get_filename_component(package "${folder}" NAME)
  file(INSTALL "${licence}" DESTINATION "${prefix}/${LICENCES}" RENAME "${package}-copyright.txt")
endforeach()
file(WRITE "${prefix}/${LICENCES}/README.txt"
  "Zumeko and its fonts: zumeko-copyright.txt.\n"
  "plugins/platforms/qwindows.dll: Qt, as below.\n"
  "${sources}"
  "Debian keeps every version of its source packages at https://snapshot.debian.org/.\n")
cmake_policy(POP)
