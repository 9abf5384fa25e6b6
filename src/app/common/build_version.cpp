/*
 * Builds the version text from two constants on each call.
 */
#include "app/common/build_version.h"

namespace rm::app {

std::string VersionText() { return std::string(kProgramVersion) + " (" + kSourceDescription + ")"; }

}  // namespace rm::app
