/*
 * Collects tuning assignments from the command line as plain text and later applies them one by
 * one to the loaded content. Parsing only fills the caller's list and strict switch, so it must
 * finish before ApplyTuning runs.
 */
#include "app/common/tuning_flag.h"

#include <cstdio>

#include "app/balance/tuning_override.h"
#include "app/balance/tuning_reach.h"

namespace rm::app {

void AddTuningFlags(CommandLine& cl, std::vector<std::string>& tuning, bool& strict) {
    cl.AddValue("--set", "KEY=VALUE",
                "change a tuning value for this run (FireRate.InitialPrice=60, "
                "ShooterGate.ShooterGateController.BuffAmount=8); may be given again",
                [&tuning](const std::string& v) {
                    tuning.push_back(v);
                    return std::string();
                });
    cl.AddSwitch("--strict", "a --set that changes nothing a player meets (no level uses it, or every copy "
                             "sets its own value) stops the run with exit 2 instead of a warning",
                 [&strict] { strict = true; });
}

bool ApplyTuning(ContentLibrary* library, const std::vector<std::string>& tuning, bool strict,
                 const std::string& build, const std::string& program) {
    // A run without --set passes here even when its build has no content.
    if (tuning.empty()) return true;
    if (!library) {
        std::fprintf(stderr, "%s: --set changes content, and build %s has none\n", program.c_str(), build.c_str());
        return false;
    }
    // The first refusal ends the loop, and assignments already applied stay in the library.
    for (const std::string& assignment : tuning) {
        if (std::string why = ApplyTuningOverride(*library, assignment); !why.empty()) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
            return false;
        }
        // Reach is asked only after the override took effect, so the library searched already
        // holds the new value.
        if (std::string why = TuningOverrideReach(*library, assignment); !why.empty()) {
            std::fprintf(stderr, "%s: %s --set %s: %s\n", program.c_str(), strict ? "refused:" : "warning:",
                         assignment.c_str(), why.c_str());
            if (strict) return false;
        }
    }
    return true;
}

}  // namespace rm::app
