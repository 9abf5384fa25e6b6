#include "app/common/builds.h"

#include "app/common/demo_build.h"
#include "app/common/game_modes.h"
#include "platform/prefs/data_directory.h"

namespace rm::app {

std::vector<std::string> BuildNames() {
    std::vector<std::string> names{kContentBuild, "demo"};
    for (const GameMode& m : GameModes()) names.push_back(m.name);
    return names;
}

std::string StoreFileOf(const std::string& build) {
    return DataDirectory::StoreFileName(build == kContentBuild || build.empty() ? "" : build);
}

std::optional<BuildList> MakeBuild(const std::string& name) {
    if (name == "demo") return DemoBuild();
    // The game's scenes are listed by the content folder's build.json; the front end reads it.
    if (IsContentBuild(name)) return BuildList{};
    return std::nullopt;
}

}  // namespace rm::app
