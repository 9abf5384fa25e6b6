#pragma once
// Whether a "--set KEY=VALUE" reaches what a player meets. A value can be read and still change
// nothing: a template's field that every copy of the template in the build's levels sets for
// itself, a template or asset no level uses, an upgrade's computed price while its price table
// covers the levels. The balance tool says so before a run instead of reporting a run that is
// byte for byte the baseline.

#include <string>

namespace rm {
class ContentLibrary;
}

namespace rm::app {

/// Why ASSIGNMENT ("KEY=VALUE", already accepted by ApplyTuningOverride) changes nothing, or only
/// part of what it names, in LIBRARY's build; "" when it reaches play.
std::string TuningOverrideReach(const ContentLibrary& library, const std::string& assignment);

}  // namespace rm::app
