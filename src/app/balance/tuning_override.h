#pragma once
// Tuning overrides: "--set KEY=VALUE" changes one tuning value of the loaded content for a run,
// without editing a file. KEY names an asset's field ("FireRate.InitialPrice") or a field of a
// component in a template ("ShooterGate.ShooterGateController.BuffAmount", or with a path to a
// child: "ShooterGate/Text.TextMesh3D.fontSize"). VALUE is read as JSON (a bare word that is not
// JSON is a string) and checked by the field's own reader, as a content file would be. Scene
// objects copied from a template take the new value unless the scene sets the field itself.

#include <string>

namespace rm {
class ContentLibrary;
}

namespace rm::app {

/// Applies ASSIGNMENT ("KEY=VALUE") to LIBRARY. Returns "" or an error that names the key and
/// what is wrong with it; on an error nothing of the library is meant to be played.
std::string ApplyTuningOverride(ContentLibrary& library, const std::string& assignment);

}  // namespace rm::app
