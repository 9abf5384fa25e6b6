#pragma once
// ContentReloader: plays a content folder's edits while the game runs. When the watcher sees a
// change and the folders have then been quiet for a moment, every file is read again and checked
// as --validate would. Good content replaces the library's (see ContentLibrary::Reload). An edit
// that changed only values (a gate's number, an object's place, an asset's tuning) is written
// into the scene being played, which goes on where the player is (scene_patch.h); one that
// changed what the level is made of builds the scene again from the new content, the
// preference store untouched, and notice() says so for a moment. The log names the files that
// changed. Refused content changes nothing: the game plays on with what it had and
// refused() holds the first fault until the files are fixed.
//
// Waiting for quiet is what makes an editor's save safe: writing a file in two steps, or
// writing a temporary file and renaming it, gives one reload of the final text. A text read
// half-written is refused by the check, never played. Scenes are built from the text that was
// checked, never read from disk again: a later level loads the content last accepted even while
// its file is broken.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/content/folder_watcher.h"
#include "platform/core/engine.h"

namespace rm {

class ContentReloader : public EngineSystem {
public:
    /// How long the folders must stay unchanged after a change before they are read, in seconds.
    static constexpr double kQuietSeconds = 0.15;

    /// Plays LIBRARY, loaded from its root(); the content played is that folder as it reads now.
    /// CLOCK gives seconds on a steady clock (the machine's by default; tests pass their own).
    explicit ContentReloader(std::shared_ptr<ContentLibrary> library, std::function<double()> clock = {});

    /// The folders to watch: the library's root and any other folder its files come from.
    const std::vector<std::string>& folders() const { return folders_; }
    /// Starts watching with WATCHER (made over folders()).
    void Watch(std::unique_ptr<FolderWatcher> watcher);

    /// The build to play: the accepted content's scenes, built from the text that was checked.
    BuildList Build() const;

    /// Asks the watcher (as often as it wants) and handles a change that has settled.
    void PollInput(Engine& engine) override;
    /// Reads and checks the folders at once, changed or not; true when new content was accepted.
    bool CheckNow();

    /// The first fault of the newest content while it is refused; null once the content played
    /// is the newest.
    const ContentError* refused() const { return refused_ ? &*refused_ : nullptr; }
    /// How many times new content was accepted.
    int reloadCount() const { return reloads_; }
    /// How many of those kept the scene being played, with the new values written into it.
    int keptPlaceCount() const { return keptPlace_; }
    /// For a few seconds after an edit built the scene again: a line that says so; else "".
    std::string notice() const;
    static constexpr double kNoticeSeconds = 4;

private:
    struct Accepted;
    void Update(double now);  // files and scene list of the content being played
    /// Plays FILES (checked into CHECKED) in the scene being played, ACTIVE, when they changed
    /// only values; false when the scene needs building again.
    bool KeepPlace(std::vector<ContentFile>& files, const ContentLibrary& checked, const std::string& active,
                   const std::string& changed);

    std::shared_ptr<ContentLibrary> library_;
    std::function<double()> clock_;
    std::shared_ptr<Accepted> played_;
    std::vector<ContentFile> lastRefused_;
    std::optional<ContentError> refused_;
    std::vector<std::string> folders_;
    std::unique_ptr<FolderWatcher> watcher_;
    bool pending_ = false;
    double lastChange_ = 0;
    double lastPoll_ = -1e300;
    int reloads_ = 0;
    int keptPlace_ = 0;
    double restartedAt_ = -1e300;
    std::string restartedBecause_;
};

}  // namespace rm
