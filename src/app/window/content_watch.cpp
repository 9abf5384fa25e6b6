/*
 * Sets up live reloading of content. The reloader joins the engine as a system, gets a watcher
 * over its own folders, and supplies both the notices the window shows and the build list the
 * caller plays.
 */
#include "app/window/content_watch.h"

#include <string>
#include <vector>

#include "app/window/notice_view.h"
#include "app/window/window_system.h"
#include "platform/content/backend/inotify_watcher.h"
#include "platform/content/content_reloader.h"
#include "platform/core/log.h"

namespace rm::app {

namespace {

/// The kernel's change notices where there are any, else a look at the files four times a second.
std::unique_ptr<FolderWatcher> WatchFolders(const std::vector<std::string>& folders) {
    std::string why;
    // When inotify can't be opened, the reason is left in why for the log line below, and polling
    // takes over.
    if (auto watcher = OpenInotifyWatcher(folders, why)) return watcher;
    Log::Info("content: " + why + "; looking for changes by polling instead");
    return MakePollingWatcher(folders);
}

}  // namespace

BuildList WatchContentEdits(Engine& engine, WindowSystem& view, std::shared_ptr<ContentLibrary> library) {
    auto& reloader = engine.AddSystem<ContentReloader>(std::move(library));
    // The library pointer was moved away above, so the folders are asked of the reloader.
    auto watcher = WatchFolders(reloader.folders());
    std::string folders;
    for (const std::string& f : reloader.folders()) folders += (folders.empty() ? "" : ", ") + f;
    Log::Info("content: watching " + folders + " (" + watcher->description() + ")");
    reloader.Watch(std::move(watcher));
    // The callback keeps a reference to the reloader, so it must not run after the engine has
    // dropped that system.
    view.SetNotice([&reloader] {
        const ContentError* refused = reloader.refused();
        // A refusal comes first and hides any restart notice until it is cleared.
        if (refused) return RefusedContentNotice(*refused);
        const std::string restarted = reloader.notice();
        return restarted.empty() ? std::vector<std::string>{} : std::vector<std::string>{restarted};
    });
    return reloader.Build();
}

}  // namespace rm::app
