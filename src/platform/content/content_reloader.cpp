/*
 * Turns settled edits of the content folder into new content for the running game. One shared
 * record, played_, holds the file texts, scene list and root now in play, and freshly read folders
 * are compared with it. Update decides when to look and calls CheckNow, which validates the files
 * in a separate library, then lets KeepPlace patch the live scene or makes a new record for a
 * rebuild. Each scene builder made by Build keeps the record it was made from, so replacing
 * played_ is followed by SetBuild to give the scene manager builders for the new one.
 */
#include "platform/content/content_reloader.h"

#include <chrono>

#include "platform/content/content_validator.h"
#include "platform/content/scene_loader.h"
#include "platform/content/scene_patch.h"
#include "platform/core/log.h"

namespace rm {

// Shared by played_ and the builders made from it, so a builder still has its texts after played_
// has moved on to newer content.
struct ContentReloader::Accepted {
    std::vector<ContentFile> files;
    std::vector<SceneEntry> scenes;
    std::string root;
    // Because the builders share this flag, setting it once tells all of them that the library
    // needs no further Reload for this record.
    bool applied = true;  // false until the library holds this content (the next scene build)
};

namespace {

// Compares position by position, so both lists must be in the same order. The shown path plays no
// part.
bool SameFiles(const std::vector<ContentFile>& a, const std::vector<ContentFile>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].relative != b[i].relative || a[i].text != b[i].text) return false;
    return true;
}

/// The files of NOW that differ from BEFORE, and those of BEFORE that are gone (both sorted).
std::string ChangedFiles(const std::vector<ContentFile>& before, const std::vector<ContentFile>& now) {
    // A merge of two sorted lists: the smaller name exists on one side only, equal names are
    // compared by text. With a and b before, and an edited b and a c now, the result is "a
    // (removed), b, c (new)".
    std::string out;
    auto add = [&out](const std::string& text) { out += (out.empty() ? "" : ", ") + text; };
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && before[i].relative < now[j].relative)) {
            add(before[i++].shown + " (removed)");
        } else if (i == before.size() || now[j].relative < before[i].relative) {
            add(now[j++].shown + " (new)");
        } else {
            if (before[i].text != now[j].text) add(now[j].shown);
            ++i, ++j;
        }
    }
    return out;
}

/// The folders that FILES come from: ROOT, and the folder of each file read from elsewhere.
std::vector<std::string> FoldersOf(const std::string& root, const std::vector<ContentFile>& files) {
    std::vector<std::string> out{root};
    for (const ContentFile& f : files) {
        // A file shown as "extra/assets/a.json" with the relative path "assets/a.json" gives the
        // folder "extra". A shown path that does not end in its relative path names no folder and
        // is passed over.
        const std::string tail = "/" + f.relative;
        if (f.shown.size() <= tail.size() || f.shown.compare(f.shown.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        const std::string folder = f.shown.substr(0, f.shown.size() - tail.size());
        bool known = false;
        for (const std::string& o : out) known = known || o == folder;
        if (!known) out.push_back(folder);
    }
    return out;
}

// A steady clock never jumps when the system time is set, so the quiet time and the notice keep
// their length.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ContentReloader::ContentReloader(std::shared_ptr<ContentLibrary> library, std::function<double()> clock)
    : library_(std::move(library)), clock_(clock ? std::move(clock) : SteadySeconds) {
    // The library was loaded before this point, so the first record keeps its default of applied
    // and no builder reloads it.
    auto played = std::make_shared<Accepted>();
    played->root = library_->root();
    played->scenes = library_->scenes();
    std::vector<ContentError> errors;
    played->files = ReadContentFolder(played->root, errors);
    folders_ = FoldersOf(played->root, played->files);
    played_ = std::move(played);
}

void ContentReloader::Watch(std::unique_ptr<FolderWatcher> watcher) { watcher_ = std::move(watcher); }

BuildList ContentReloader::Build() const {
    BuildList build;
    // Each builder holds the content it was made with: the library takes it in (once, whichever
    // scene loads first) just before the scene is built, so the scene being replaced never runs
    // a frame on content it was not built from.
    std::shared_ptr<Accepted> accepted = played_;
    for (const SceneEntry& entry : accepted->scenes) {
        const std::string path = accepted->root.empty() ? entry.file : accepted->root + "/" + entry.file;
        build.push_back({entry.name, [library = library_, accepted, entry, path](Scene& scene, std::string& error) {
                             std::vector<ContentError> errors;
                             // Only the first builder to run for a record reloads the library. The
                             // flag lives in the shared record, so the builders of the other
                             // scenes then skip this step.
                             if (!accepted->applied) {
                                 accepted->applied = true;
                                 if (!library->Reload(accepted->files, errors, accepted->root)) {
                                     error = FormatErrors(errors);
                                     return false;
                                 }
                             }
                             // The scene's text comes from the record and not from disk, so an
                             // edit made since the check cannot slip in here.
                             const ContentFile* file = nullptr;
                             for (const ContentFile& f : accepted->files)
                                 if (f.relative == entry.file) file = &f;
                             if (!file)
                                 errors.push_back({path, "", "no such scene file"});
                             else if (auto json = library->ParseSceneFile(path, file->text, errors))
                                 BuildScene(scene, *json, path, *library, errors);
                             error = FormatErrors(errors);
                             return errors.empty();
                         }});
    }
    return build;
}

void ContentReloader::PollInput(Engine&) { Update(clock_()); }

std::string ContentReloader::notice() const {
    // restartedAt_ starts far in the past, so there is no notice until a scene has been built
    // again.
    if (clock_() - restartedAt_ > kNoticeSeconds) return {};
    return "The level started again: " + restartedBecause_;
}

namespace {

// The pointer leads into FILES and holds only while that list is neither changed nor destroyed.
const ContentFile* FileAt(const std::vector<ContentFile>& files, const std::string& relative) {
    for (const ContentFile& f : files)
        if (f.relative == relative) return &f;
    return nullptr;
}

}  // namespace

// Builds the scene twice off to the side, from the old and from the new text, and patches the live
// one only when both have the same shape. FILES is moved from only on the way to returning true;
// after false the caller still needs it for the full rebuild.
bool ContentReloader::KeepPlace(std::vector<ContentFile>& files, const ContentLibrary& checked,
                                const std::string& active, const std::string& changed) {
    // Until the record is applied the library holds older content than played_ describes, and a
    // scene built from the two together would not match the one being played.
    if (!played_->applied) return false;
    const SceneEntry* entry = nullptr;
    for (const SceneEntry& e : played_->scenes)
        if (e.name == active) entry = &e;
    const SceneEntry* newEntry = nullptr;
    for (const SceneEntry& e : checked.scenes())
        if (e.name == active) newEntry = &e;
    // A scene that now comes from another file is built again, not compared.
    if (!entry || !newEntry || entry->file != newEntry->file) return false;
    const ContentFile* before = FileAt(played_->files, entry->file);
    const ContentFile* after = FileAt(files, entry->file);
    if (!before || !after) return false;

    // The scene as it was built from the text being played, and as the new text builds it.
    Scene was("was", -1), now("now", -1);
    std::vector<ContentError> errors;
    // This has to run before the Reload below: library_ still holds the old templates and assets
    // here, which the old text must be built with.
    if (!BuildSceneFromText(was, before->text, before->shown, *library_, errors) || !errors.empty()) return false;
    if (!BuildSceneFromText(now, after->text, after->shown, checked, errors) || !errors.empty()) return false;
    // Values can be written across only when each object and component has its counterpart. The
    // reason stored here replaces the general one CheckNow set, and appears in the notice and the
    // log.
    if (!SameSceneShape(was, now, library_->types())) {
        restartedBecause_ = after->text != before->text ? after->shown + " adds, removes or renames objects or components"
                                                        : "a template the level copies has other objects or components";
        return false;
    }

    std::vector<ContentError> applyErrors;
    // A failed Reload leaves the library as it was, so returning false can still lead to the full
    // rebuild.
    if (!library_->Reload(files, applyErrors, played_->root)) return false;
    auto next = std::make_shared<Accepted>();
    next->files = std::move(files);
    next->scenes = checked.scenes();
    next->root = played_->root;
    next->applied = true;
    played_ = std::move(next);
    // Later level loads must come from the new texts even though the current scene is not loaded
    // again.
    SceneManager::SetBuild(Build());
    std::string error;
    // The patch is given library_ and not CHECKED, which is destroyed when CheckNow returns, while
    // the live scene plays on.
    const int written = PatchLiveScene(SceneManager::GetActiveScene(), was, now, *library_, error);
    if (!error.empty()) Log::Error("content: " + error);
    ++keptPlace_;
    Log::Info("content reloaded: " + changed + "; " + std::to_string(written) + " value" + (written == 1 ? "" : "s") +
              " written into " + active + ", which plays on");
    return true;
}

void ContentReloader::Update(double now) {
    if (!watcher_) return;
    // With an interval of 1 second and a change seen at 10, the next look is at 11. If that look
    // finds another change, the wait starts over from 11; if not, the files are checked then.
    // lastPoll_ starts far in the past, so the first call looks at once.
    const double interval = watcher_->pollInterval();
    if (now - lastPoll_ >= interval) {
        lastPoll_ = now;
        if (watcher_->Changed()) {
            pending_ = true;
            lastChange_ = now;
        }
    }
    // A polling watcher sees quiet only at its next look.
    if (pending_ && now - lastChange_ >= std::max(kQuietSeconds, interval)) {
        // Cleared before the check, so refused content is not read again until the watcher reports
        // another change.
        pending_ = false;
        CheckNow();
    }
}

bool ContentReloader::CheckNow() {
    const std::string& root = played_->root;
    std::vector<ContentError> errors;
    std::vector<ContentFile> files = ReadContentFolder(root, errors);
    // Undoing a refused edit ends here: the refusal is forgotten and nothing is built again.
    if (errors.empty() && SameFiles(files, played_->files)) {
        if (refused_) Log::Info("content: the files are as played again; the refused change is gone");
        refused_.reset();
        lastRefused_.clear();
        return false;
    }
    // Keeps the same fault from being logged twice. This needs a read without errors, since a
    // failed read gives no full list to compare.
    if (errors.empty() && refused_ && SameFiles(files, lastRefused_)) return false;  // refused already

    // Checking in a separate library with the same registry leaves library_ untouched if the
    // content turns out to be bad.
    std::unique_ptr<ContentLibrary> checked = library_->EmptyCopy();
    if (errors.empty()) errors = ValidateContentFiles(*checked, files, root);
    const std::string active = SceneManager::GetActiveScene().name();
    // With no scene being played there is none that the new build has to list.
    bool listed = active.empty();
    for (const SceneEntry& e : checked->scenes()) listed = listed || e.name == active;
    if (errors.empty() && !listed)
        errors.push_back({root.empty() ? std::string("build.json") : root + "/build.json", "/scenes",
                          "the scene being played, \"" + active + "\", is no longer in the build"});
    if (!errors.empty()) {
        lastRefused_ = std::move(files);
        refused_ = errors.front();
        Log::Error("content refused: " + errors.front().ToString() +
                   (errors.size() > 1 ? " (and " + std::to_string(errors.size() - 1) + " more)" : "") +
                   "; the game plays on with the content it had");
        return false;
    }

    const std::string changed = ChangedFiles(played_->files, files);
    // The general reason, which KeepPlace may replace with a more exact one.
    restartedBecause_ = changed + " changed";
    if (!active.empty() && KeepPlace(files, *checked, active, changed)) {
        refused_.reset();
        lastRefused_.clear();
        ++reloads_;
        return true;
    }
    auto next = std::make_shared<Accepted>();
    next->files = std::move(files);
    next->scenes = checked->scenes();
    next->root = root;
    // The library keeps the old content for now. The first builder to run takes the new content
    // in, so the scene still playing keeps what it was built from.
    next->applied = false;
    played_ = std::move(next);
    refused_.reset();
    lastRefused_.clear();
    ++reloads_;
    // Must come before LoadScene, which would otherwise find the builders of the old record.
    SceneManager::SetBuild(Build());
    if (active.empty()) {
        // Nothing is being played: the library takes the content now.
        played_->applied = true;
        std::vector<ContentError> applyErrors;
        library_->Reload(played_->files, applyErrors, root);
        Log::Info("content reloaded: " + changed);
    } else {
        SceneManager::LoadScene(active);
        restartedAt_ = clock_();
        Log::Info("content reloaded: " + changed + "; scene " + active + " is built again (" + restartedBecause_ + ")");
    }
    return true;
}

}  // namespace rm
