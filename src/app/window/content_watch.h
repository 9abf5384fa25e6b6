#pragma once
// railmag --watch: the content folder's edits played as they are saved. The scenes are built
// from the content as last accepted, never from a file being saved, and a refused edit shows its
// first error over the game until it is fixed.

#include <memory>

#include "platform/content/content_library.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"

namespace rm::app {

class WindowSystem;

/// Adds a content reloader over LIBRARY's folders to ENGINE, its notices drawn by VIEW. Returns the
/// build to play: the reloader's, whose scenes read the content it last accepted.
BuildList WatchContentEdits(Engine& engine, WindowSystem& view, std::shared_ptr<ContentLibrary> library);

}  // namespace rm::app
