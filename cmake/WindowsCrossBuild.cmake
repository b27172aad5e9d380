# A build for Windows from Linux: its programs run under Wine, at build time
# (the icons, the tests' discovery) and in the tests, with the DLLs of Qt and
# of the MinGW runtime found as a Windows PATH would find them. The folder of
# those DLLs is ZUMEKO_WINDOWS_DLL_DIRS, which the Windows package takes too.
get_filename_component(zumeko_qt_bin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" ABSOLUTE)
set(ZUMEKO_WINDOWS_DLL_DIRS ${zumeko_qt_bin})
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${found}")
    message(FATAL_ERROR "The compiler does not know where the MinGW runtime's ${runtime} is")
  endif()
  get_filename_component(folder "${found}" DIRECTORY)
  get_filename_component(folder "${folder}" REALPATH)
  list(APPEND ZUMEKO_WINDOWS_DLL_DIRS ${folder})
endforeach()
list(REMOVE_DUPLICATES ZUMEKO_WINDOWS_DLL_DIRS)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(WINE wine REQUIRED)
  list(JOIN ZUMEKO_WINDOWS_DLL_DIRS ":" dll_path)
  set(CMAKE_CROSSCOMPILING_EMULATOR
    ${PROJECT_SOURCE_DIR}/tools/windows/run-under-wine ${PROJECT_BINARY_DIR}/wine-prefix ${dll_path})
endif()
