// The reloader on a real folder: a settled change is checked and played, an editor's save gives
// one reload of its final text, and refused content leaves the scene being played untouched.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content_scene_test.h"
#include "content_types.h"
#include "platform/content/backend/inotify_watcher.h"
#include "platform/content/content_reloader.h"
#include "platform/core/scene_manager.h"
#include "platform/render/model_library.h"

namespace rm::test {
namespace {

namespace fs = std::filesystem;

/// Says "changed" when the test says so.
class FakeWatcher : public FolderWatcher {
public:
    explicit FakeWatcher(bool& flag) : flag_(flag) {}
    // Reading the flag also lowers it, so several writes before one call count as one change and
    // the next call says false until another write.
    bool Changed() override { return std::exchange(flag_, false); }
    std::string description() const override { return "by hand"; }

private:
    bool& flag_;
};

// The capacity goes into the JSON as raw text: 3 gives a number, while "many" passed with its own
// quotes gives a valid string in a number's place.
std::string GunScene(const std::string& capacity) {
    return R"({"objects": [{"name": "Gun", "components": [{"type": "Gun", "capacity": )" + capacity +
           R"(, "level": "Easy", "bulletTemplate": {"template": "Bullet"}}]}]})";
}

// Plays a scene from a real temporary folder with a hand-set flag and clock, so a test decides
// when a change is seen and when it has settled. The members are public because the save functions
// in one test reach them through a ContentReloaderTest reference, which protected access would not
// allow from the class that TEST_F derives.
class ContentReloaderTest : public ContentSceneTest {
public:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / ("reload_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        Write("build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}]})");
        Write("assets/Easy.json", R"({"type": "Level", "Value": 2.5})");
        Write("templates/Bullet.json", R"({"object": {"components": [{"type": "Bullet", "speed": 40}]}})");
        Write("scenes/level1.json", GunScene("3"));
        LayerMask::ResetToDefaults();
        // Types come before the folder, whose files name them; SetBuild comes before LoadScene(0),
        // which needs a build to take scene 0 from.
        RegisterTestTypes(library->types());
        std::vector<ContentError> errors;
        ASSERT_TRUE(library->LoadFolder(root.generic_string(), errors)) << FormatErrors(errors);
        reloader = &engine.AddSystem<ContentReloader>(library, [this] { return now; });
        reloader->Watch(std::make_unique<FakeWatcher>(changed));
        SceneManager::SetBuild(reloader->Build());
        SceneManager::LoadScene(0);
        Frame();
        ASSERT_NE(gun(), nullptr) << SceneManager::lastLoadError();
        changed = false;
    }
    void TearDown() override {
        fs::remove_all(root);
        ContentSceneTest::TearDown();
    }

    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << text;
        changed = true;
    }
    /// Saves the way many editors do: a temporary file, renamed over the original.
    void SaveByRename(const std::string& relative, const std::string& text) {
        Write(relative + ".tmp", text);
        // No frame runs between the write and the rename, so the reloader meets only the finished
        // file.
        fs::rename(root / (relative + ".tmp"), root / relative);
    }
    /// Runs a frame at T seconds of the reloader's clock (it looks at the start of the frame
    /// and a rebuild happens at its end).
    void At(double t) {
        now = t;
        Frame();
    }
    // Looks the object up each time, since a rebuild replaces it: comparing the result with an
    // earlier pointer tells whether the scene played on or was built again. Null when the object
    // or its component is missing.
    Gun* gun() {
        GameObject* o = GameObject::Find("Gun");
        return o ? o->GetComponent<Gun>() : nullptr;
    }

    fs::path root;
    bool changed = false;
    ContentReloader* reloader = nullptr;
    double now = 100;  // seconds of the reloader's clock
    int amount = 3;    // the gun's capacity in the newest save
};

TEST_F(ContentReloaderTest, AValueEditIsWrittenIntoTheSceneBeingPlayed) {
    Gun* before = gun();
    before->automatic = true;  // the game's own change while playing: no file sets it
    Write("scenes/level1.json", R"({"objects": [{"name": "Gun", "transform": {"position": [0, 0, 4]},
        "components": [{"type": "Gun", "capacity": 8, "level": "Easy", "bulletTemplate": {"template": "Bullet"}}]}]})");
    Write("assets/Easy.json", R"({"type": "Level", "Value": 6})");
    At(110);  // the change is seen; the folder has not been quiet yet
    EXPECT_EQ(gun()->capacity, 3);
    // The reload waits for kQuietSeconds after the change was seen; the extra frame at 111 must
    // not bring a second one.
    At(110 + ContentReloader::kQuietSeconds);
    At(111);
    ASSERT_EQ(gun(), before) << "the scene was built again";
    EXPECT_EQ(gun()->capacity, 8);
    EXPECT_EQ(gun()->transform().localPosition(), Vec3(0, 0, 4));
    EXPECT_TRUE(gun()->automatic);
    EXPECT_FLOAT_EQ(gun()->level->Value, 6);
    // The scene shares the library's asset object, so a new Value reaches the gun without being
    // written into the scene.
    EXPECT_EQ(gun()->level.get(), library->FindAsset("Easy"));
    EXPECT_EQ(reloader->reloadCount(), 1);
    EXPECT_EQ(reloader->keptPlaceCount(), 1);
    EXPECT_EQ(reloader->notice(), "");
    const std::string shown = root.generic_string();
    // The 2 values are the gun's capacity, 3 to 8, and its position; the asset's new Value is not
    // counted.
    EXPECT_TRUE(log.Contains("content reloaded: " + shown + "/assets/Easy.json, " + shown +
                             "/scenes/level1.json; 2 values written into Level 1, which plays on"));
    // An asset alone: nothing in the scene differs, and it plays on with the new value.
    Write("assets/Easy.json", R"({"type": "Level", "Value": 7})");
    At(120);
    At(120 + ContentReloader::kQuietSeconds);
    EXPECT_EQ(gun(), before);
    EXPECT_FLOAT_EQ(gun()->level->Value, 7);
    EXPECT_EQ(reloader->keptPlaceCount(), 2);
}

TEST_F(ContentReloaderTest, AnEditThatChangesWhatTheLevelIsMadeOfBuildsItAgainAndSaysSo) {
    Gun* before = gun();
    Write("scenes/level1.json", R"({"objects": [{"name": "Gun", "components": [{"type": "Gun", "capacity": 8,
        "level": "Easy", "bulletTemplate": {"template": "Bullet"}}]}, {"name": "Crate"}]})");
    At(110);
    // A new object cannot be written in as a value, so the scene is rebuilt at the end of this
    // frame. The old pointer is then good only for comparing.
    At(110 + ContentReloader::kQuietSeconds);
    ASSERT_NE(gun(), nullptr) << SceneManager::lastLoadError();
    EXPECT_NE(gun(), before);
    EXPECT_EQ(gun()->capacity, 8);
    EXPECT_NE(GameObject::Find("Crate"), nullptr);
    EXPECT_EQ(reloader->keptPlaceCount(), 0);
    const std::string shown = root.generic_string();
    EXPECT_EQ(reloader->notice(), "The level started again: " + shown + "/scenes/level1.json adds, removes or renames objects or components");
    EXPECT_TRUE(log.Contains("content reloaded: " + shown + "/scenes/level1.json; scene Level 1 is built again"));
    // Only the clock moves here, with no frame: notice() goes by the time at which it is asked.
    now += ContentReloader::kNoticeSeconds + 1;
    EXPECT_EQ(reloader->notice(), "");
}

TEST_F(ContentReloaderTest, AnEditorsSaveGivesOneReloadOfItsFinalText) {
    struct Case {
        const char* what;
        void (*save)(ContentReloaderTest&);
    };
    const Case cases[] = {
        {"two steps, the first half a file",
         [](ContentReloaderTest& t) {
             t.Write("scenes/level1.json", R"({"objects": [{"name": "Gun", "compo)");
             // The reloader sees a change while the file is cut off in the middle, but too early
             // to read it; the next write starts the wait over, so the broken text is never
             // refused.
             t.At(t.now + 0.05);
             t.Write("scenes/level1.json", GunScene(std::to_string(++t.amount)));
         }},
        {"a temporary file renamed over the original",
         [](ContentReloaderTest& t) { t.SaveByRename("scenes/level1.json", GunScene(std::to_string(++t.amount))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int reloads = reloader->reloadCount();
        c.save(*this);
        // This frame sees the last save, the next ends the quiet time, and the one a second later
        // would show a surplus reload.
        At(now + 0.05);
        At(now + ContentReloader::kQuietSeconds);
        At(now + 1);
        EXPECT_EQ(reloader->reloadCount(), reloads + 1);
        EXPECT_EQ(reloader->refused(), nullptr);
        ASSERT_NE(gun(), nullptr);
        EXPECT_EQ(gun()->capacity, amount);
    }
}

TEST_F(ContentReloaderTest, RefusedContentLeavesTheSceneUntouchedUntilFixed) {
    Gun* before = gun();
    const std::string scene = root.generic_string() + "/scenes/level1.json";
    Write("scenes/level1.json", GunScene("\"many\""));
    At(101);
    // These one-second steps count on kQuietSeconds being no longer than 1.
    At(102);
    ASSERT_NE(reloader->refused(), nullptr);
    EXPECT_EQ(reloader->refused()->file, scene);
    EXPECT_EQ(reloader->refused()->pointer, "/objects/0/components/0/capacity");
    EXPECT_EQ(gun(), before);  // the very same objects play on
    EXPECT_EQ(gun()->capacity, 3);
    EXPECT_TRUE(log.Contains("content refused: " + scene + ": /objects/0/components/0/capacity"));

    // A scene load meanwhile (the next level, say) builds the content last accepted.
    SceneManager::LoadScene("Level 1");
    Frame();
    ASSERT_NE(gun(), nullptr) << SceneManager::lastLoadError();
    EXPECT_EQ(gun()->capacity, 3);

    // Back to the text being played: the error goes, nothing is rebuilt.
    before = gun();
    Write("scenes/level1.json", GunScene("3"));
    At(103);
    At(104);
    EXPECT_EQ(reloader->refused(), nullptr);
    EXPECT_EQ(gun(), before);
    // The text equals what was last accepted, so there is nothing to reload and the count stays 0.
    EXPECT_EQ(reloader->reloadCount(), 0);
}

// A model file, new or edited, reaches the shared library with the rest of the content; a broken
// one is refused and the model keeps what it was.
TEST_F(ContentReloaderTest, AnEditedModelFileIsReadAgainUnderItsId) {
    ModelLibrary& models = ModelLibrary::Shared();
    auto colour = [&models] { return models.Get(models.Find("TestReloadCrate")).vertices.at(0).color; };
    Write("models/TestReloadCrate.json", R"({"parts": [{"shape": "Cube", "color": "#ff0000"}]})");
    At(101);
    At(102);
    ASSERT_EQ(reloader->reloadCount(), 1) << (reloader->refused() ? reloader->refused()->ToString() : "");
    const ModelId crate = models.Find("TestReloadCrate");
    ASSERT_TRUE(crate);
    EXPECT_EQ(colour(), (Color{1, 0, 0, 1}));
    // The id stays the same over a reload, so holders of it keep their model; the revision is what
    // tells them its content changed.
    const uint32_t revision = models.Revision(crate);

    Write("models/TestReloadCrate.json", R"({"parts": [{"shape": "Cube", "color": "#0000ff"}]})");
    At(103);
    At(104);
    EXPECT_EQ(reloader->reloadCount(), 2);
    EXPECT_EQ(models.Find("TestReloadCrate"), crate);
    EXPECT_GT(models.Revision(crate), revision) << "the window makes its copy again";
    EXPECT_EQ(colour(), (Color{0, 0, 1, 1}));

    const uint32_t accepted = models.Revision(crate);
    Write("models/TestReloadCrate.json", R"({"parts": [{"shape": "Cube", "color": "blue"}]})");
    At(105);
    At(106);
    ASSERT_NE(reloader->refused(), nullptr);
    EXPECT_EQ(reloader->refused()->pointer, "/parts/0/color");
    EXPECT_EQ(models.Revision(crate), accepted);
    EXPECT_EQ(colour(), (Color{0, 0, 1, 1}));
}

// Puts the kernel and the polling watcher through the same steps on one folder. Asking Changed()
// also clears it, so each step is followed by a call, and a true answer then belongs to the step
// just made.
TEST(FolderWatcherTest, WatchersSeeWritesRenamesAndNewFolders) {
    const fs::path root = fs::path(::testing::TempDir()) / "folder_watcher";
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    std::ofstream(root / "scenes/level1.json") << "{}";
    for (bool kernel : {true, false}) {
        std::string why;
        std::unique_ptr<FolderWatcher> w =
            kernel ? OpenInotifyWatcher({root.string()}, why) : MakePollingWatcher({root.string()});
        ASSERT_NE(w, nullptr) << why;
        SCOPED_TRACE(w->description());
        EXPECT_FALSE(w->Changed());
        std::ofstream(root / "scenes/level1.json") << R"({"objects": []})";
        EXPECT_TRUE(w->Changed());
        EXPECT_FALSE(w->Changed());
        std::ofstream(root / "scenes/level2.tmp") << R"({"objects": [1]})";
        // Uses up the report of the new file, so the next true can only come from the rename.
        w->Changed();
        fs::rename(root / "scenes/level2.tmp", root / "scenes/level2.json");
        EXPECT_TRUE(w->Changed());
        fs::create_directories(root / "assets/upgrades");
        // inotify watches single folders, not whole trees, so a watcher has to take in the new
        // folders for the write below to be seen.
        EXPECT_TRUE(w->Changed());
        std::ofstream(root / "assets/upgrades/FireRate.json") << "{}";  // inside the new folder
        EXPECT_TRUE(w->Changed());
        // Leaves level1.json as the only file, so the second watcher starts with the same set of
        // files.
        fs::remove_all(root / "assets");
        fs::remove(root / "scenes/level2.json");
        EXPECT_TRUE(w->Changed());
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace rm::test
