/*
 * Reports whether anything changed in a set of folder trees, using Linux inotify. An inotify watch
 * covers one folder and not those below it, so opening walks each tree and adds a watch per
 * folder. Changed drains the queued events and also adds folders that have appeared since;
 * folders_ turns an event's watch descriptor back into the path this needs. On other platforms
 * opening fails with a message.
 */
#include "platform/content/backend/inotify_watcher.h"

#if defined(__linux__)
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#endif

namespace rm {

#if defined(__linux__)
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                             IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

class InotifyWatcher : public FolderWatcher {
public:
    explicit InotifyWatcher(int fd) : fd_(fd) {}
    // Closing the descriptor also releases its watches. Copies are deleted because two owners
    // would close the same descriptor.
    ~InotifyWatcher() override { close(fd_); }
    InotifyWatcher(const InotifyWatcher&) = delete;
    InotifyWatcher& operator=(const InotifyWatcher&) = delete;

    /// Watches FOLDER and the folders under it; "" or what went wrong.
    std::string WatchTree(const std::string& folder) {
        // Each folder is watched before its entries are listed, here and in the walk below, so a
        // subfolder created in between is either listed or reported as an event.
        if (std::string why = Watch(folder); !why.empty()) return why;
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec))
                if (std::string why = Watch(it->path().string()); !why.empty()) return why;
        return ec ? folder + ": cannot be listed: " + ec.message() : "";
    }

    bool Changed() override {
        bool changed = false;
        // The alignment lets events be read in place. The kernel returns only whole events, so
        // none is split between two reads.
        alignas(inotify_event) char buffer[16 * 1024];
        while (true) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;  // EAGAIN: nothing more for now
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events vary in size: a fixed header, then e->len bytes of name including
                // padding, or none when the event concerns the watched folder itself.
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                changed = true;
                // A folder made (or moved in) under a watched one is watched from now on; files
                // written into it before this are found when the folders are read.
                if ((e->mask & IN_ISDIR) && (e->mask & (IN_CREATE | IN_MOVED_TO)) && e->len > 0) {
                    auto folder = folders_.find(e->wd);
                    if (folder != folders_.end()) WatchTree(folder->second + "/" + e->name);
                }
                // The kernel sends this once a watch is gone, for example after its folder was
                // deleted, so the descriptor no longer stands for a path.
                if (e->mask & IN_IGNORED) folders_.erase(e->wd);
            }
        }
        return changed;
    }
    std::string description() const override { return "inotify"; }

private:
    std::string Watch(const std::string& folder) {
        // IN_ONLYDIR makes a path that is not a folder fail. Adding a folder already watched
        // returns its existing descriptor, so the map entry is overwritten, not doubled.
        const int wd = inotify_add_watch(fd_, folder.c_str(), kEvents | IN_ONLYDIR);
        if (wd < 0) return folder + ": inotify cannot watch it (" + std::strerror(errno) + ")";
        folders_[wd] = folder;
        return "";
    }

    int fd_;
    std::map<int, std::string> folders_;  // by watch descriptor
};

}  // namespace

std::unique_ptr<FolderWatcher> OpenInotifyWatcher(const std::vector<std::string>& folders, std::string& error) {
    // Without IN_NONBLOCK, Changed would hang in read once the queue is empty. IN_CLOEXEC keeps
    // the descriptor out of programs started by this one.
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) {
        error = std::string("inotify is not available (") + std::strerror(errno) + ")";
        return nullptr;
    }
    // The watcher owns the descriptor from here on, so the early return below closes it. One
    // folder that fails rejects the whole set.
    auto watcher = std::make_unique<InotifyWatcher>(fd);
    for (const std::string& folder : folders) {
        error = watcher->WatchTree(folder);
        if (!error.empty()) return nullptr;
    }
    return watcher;
}

#else

std::unique_ptr<FolderWatcher> OpenInotifyWatcher(const std::vector<std::string>&, std::string& error) {
    error = "inotify exists only on Linux";
    return nullptr;
}

#endif

}  // namespace rm
