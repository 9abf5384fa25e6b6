#pragma once
// Which program this is: the project's version and the git description of the source tree it was
// built from (written at build time; "unknown" outside a git checkout).

#include <string>

namespace rm::app {

extern const char* const kProgramVersion;     // "0.1"
extern const char* const kSourceDescription;  // "4eb318b", "v0.1-12-g4eb318b-dirty" or "unknown"

/// "0.1 (4eb318b)": what --version prints after the program's name, and recordings carry.
std::string VersionText();

}  // namespace rm::app
