#pragma once
// --set KEY=VALUE and --strict in both programs: tuning changed for one run without editing a
// file (see app/balance/tuning_override.h for what KEY and VALUE may be), and whether a change that
// reaches nothing a player meets is a warning or stops the run.

#include <string>
#include <vector>

#include "app/common/command_line.h"

namespace rm {
class ContentLibrary;
}

namespace rm::app {

/// Adds --set and --strict to CL; each --set is appended to TUNING, --strict sets STRICT (both
/// must outlive the parse).
void AddTuningFlags(CommandLine& cl, std::vector<std::string>& tuning, bool& strict);

/// Applies TUNING to LIBRARY (null when BUILD has no content) in the order given, warning about
/// (or, STRICT, refusing) a change that reaches nothing played. False after an error line that
/// starts with PROGRAM and names the assignment that was refused.
bool ApplyTuning(ContentLibrary* library, const std::vector<std::string>& tuning, bool strict,
                 const std::string& build, const std::string& program);

}  // namespace rm::app
