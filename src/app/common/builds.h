#pragma once
// The build lists a front end can run, by name.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/scene_manager.h"

namespace rm::app {

/// The main game: its scenes come from the content folder (see content_setup.h). The modes'
/// builds come from folders of their own inside it (game_modes.h).
inline constexpr const char* kContentBuild = "game";

/// Names of every build a front end can run, the default first.
std::vector<std::string> BuildNames();
/// The file of BUILD's preference store in the data directory. Every build keeps its progress
/// apart: the main game in the store file it always had, each other build in one of its own.
std::string StoreFileOf(const std::string& build);
/// The build list NAME, or nullopt when there is no such build.
std::optional<BuildList> MakeBuild(const std::string& name);

}  // namespace rm::app
