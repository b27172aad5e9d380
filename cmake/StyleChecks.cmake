# The style checks, run by CI:
#   cmake --build --preset test --target check-format   clang-format, changes nothing
#   cmake --build --preset test --target lint           clang-tidy, after a build
# Both take the project's own sources, not what the build generates.
file(GLOB_RECURSE zumeko_style_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h)

# A check whose tool was not found still has its target, which fails saying in
# one line what to install, rather than leaving the build tool to call the
# target unknown. find_program looks again at every configure until it finds it.
# The line is read from a file so that the failed command does not repeat it.
function(zumeko_missing_tool target tool package)
  set(message_file ${PROJECT_BINARY_DIR}/${target}-missing.txt)
  file(WRITE ${message_file}
    "${target}: ${tool} is missing; install ${package} (tools/install-dependencies lint does), then configure again\n")
  add_custom_target(${target}
    COMMAND ${CMAKE_COMMAND} -E cat ${message_file}
    COMMAND ${CMAKE_COMMAND} -E false
    COMMENT "Looking for ${tool}"
    VERBATIM)
endfunction()

find_program(ZUMEKO_CLANG_FORMAT clang-format)
if(ZUMEKO_CLANG_FORMAT)
  add_custom_target(check-format
    COMMAND ${ZUMEKO_CLANG_FORMAT} --dry-run --Werror ${zumeko_style_sources}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the format of the sources"
    VERBATIM)
else()
  zumeko_missing_tool(check-format clang-format clang-format)
endif()

find_program(ZUMEKO_RUN_CLANG_TIDY run-clang-tidy)
# clang-tidy reads a cross-build's commands as its own system's unless told
# the system the compiler builds for.
set(zumeko_tidy_target)
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(zumeko_tidy_target -extra-arg=--target=${machine})
endif()
if(ZUMEKO_RUN_CLANG_TIDY)
  add_custom_target(lint
    COMMAND ${ZUMEKO_RUN_CLANG_TIDY} -quiet -p ${PROJECT_BINARY_DIR} ${zumeko_tidy_target}
      "^${PROJECT_SOURCE_DIR}/(src|tools|tests|bench)/.*\\.cpp$"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Linting the sources"
    VERBATIM)
else()
  zumeko_missing_tool(lint run-clang-tidy clang-tidy)
endif()
