#pragma once
// FolderWatcher: tells whether anything changed under a few folders (files written, made,
// renamed or removed, at any depth) since it was last asked. It only says that something
// changed; what changed is read from the folders themselves, once they have been quiet for a
// moment (see ContentReloader). The one here looks at the files' sizes and times; the operating
// system's notices come from a back end (platform/content/backend).

#include <memory>
#include <string>
#include <vector>

namespace rm {

class FolderWatcher {
public:
    virtual ~FolderWatcher() = default;
    /// True when something under the folders changed since the last call. Never blocks.
    virtual bool Changed() = 0;
    /// How long to wait between two calls, in seconds (0: ask every frame, it is cheap).
    virtual double pollInterval() const { return 0; }
    /// What it watches with, for the log ("inotify", "polling every 0.25 s").
    virtual std::string description() const = 0;
};

/// A watcher that lists FOLDERS and compares every file's size and modification time with the
/// last listing; it works wherever the standard library does. Asked every INTERVAL seconds.
std::unique_ptr<FolderWatcher> MakePollingWatcher(std::vector<std::string> folders, double interval = 0.25);

}  // namespace rm
