#include "app/common/builds.h"

#include "app/common/demo_build.h"

namespace rm::app {

std::vector<std::string> BuildNames() { return {kContentBuild, "demo"}; }

std::optional<BuildList> MakeBuild(const std::string& name) {
    if (name == "demo") return DemoBuild();
    // The game's scenes are listed by the content folder's build.json; the front end reads it.
    if (name == kContentBuild) return BuildList{};
    return std::nullopt;
}

}  // namespace rm::app
