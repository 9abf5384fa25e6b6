#pragma once
// railmag-headless --dump-scene FILE: builds scene file FILE from its content folder as the game
// would and prints the built tree (platform/content/tree_dump.h), so that two versions of a
// scene can be compared as text.

#include <string>

namespace rm::app {

/// The folder a scene file's content is in: the one its scenes/ folder is in.
std::string ContentFolderOfScene(const std::string& sceneFile);

/// Prints scene FILE built from content folder DIR on stdout. Returns the exit code: 0, or 1
/// with the faults on stderr when the folder or the scene is refused.
int RunSceneDump(const std::string& file, const std::string& dir, const std::string& program);

}  // namespace rm::app
