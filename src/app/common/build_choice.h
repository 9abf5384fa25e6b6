#pragma once
// Which build a front end plays once its flags are read: the named one, or when none was named
// the game from the content folder (found by content_location.h). The content build's
// files are read here, before anything else is touched, so a bad file changes nothing.

#include <memory>
#include <optional>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/run_options.h"
#include "platform/core/scene_manager.h"

namespace rm::app {

/// The scene list to play; sets RUN.build to its name. On a refused content folder prints the
/// faults and "PROGRAM: the content in DIR was refused" on stderr and returns nullopt (exit 3).
/// LIBRARY, when given, receives the content library played (null for a code-built build).
std::optional<BuildList> ChooseBuild(RunOptions& run, const ContentOptions& content,
                                     const std::string& program,
                                     std::shared_ptr<ContentLibrary>* library = nullptr);

}  // namespace rm::app
