# Run at every build (cmake -P): writes the program version and the git description of the
# source tree into OUT, and touches it only when they change, so nothing recompiles for nothing.
#   cmake -DSOURCE_DIR=... -DOUT=... -DVERSION=... -P WriteVersion.cmake
set(describe "")
find_program(git_program git)
if(git_program AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${git_program}" -C "${SOURCE_DIR}" describe --always --dirty --tags
                  OUTPUT_VARIABLE describe OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    set(describe "")
  endif()
endif()
if(describe STREQUAL "")
  set(describe "unknown")
endif()
set(text "// Made by cmake/WriteVersion.cmake at build time.\n#include \"app/common/build_version.h\"\n\nnamespace rm::app {\nconst char* const kProgramVersion = \"${VERSION}\";\nconst char* const kSourceDescription = \"${describe}\";\n}  // namespace rm::app\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
