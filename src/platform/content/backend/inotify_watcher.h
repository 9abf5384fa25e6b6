#pragma once
// A FolderWatcher over Linux's inotify: the kernel reports each change, so asking costs one
// read that does not block. Folders made later under a watched one are watched too.

#include <memory>
#include <string>
#include <vector>

#include "platform/content/folder_watcher.h"

namespace rm {

/// Watches FOLDERS and every folder under them. Null with ERROR set where inotify is missing or
/// refuses (no such folder, too many watches); the polling watcher then serves.
std::unique_ptr<FolderWatcher> OpenInotifyWatcher(const std::vector<std::string>& folders, std::string& error);

}  // namespace rm
