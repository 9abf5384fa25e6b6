/*
 * Checks how a stored level number becomes a scene, how level events are sent and logged, how
 * remote values are read, and how the loader scene hands over to a level. The SDK, the preferences
 * and the remote values are reached through static calls and fields, so one test could leak into
 * the next; the shared fixture clears them around each test. Most checks compare the captured log
 * lines or the active scene's name after a counted number of frames. Where a log is compared
 * whole, it is cleared after the SDK is opened or disabled, so that only the calls under test are
 * in it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "foundation/data.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "services/event_controller.h"
#include "services/level_controller.h"
#include "services/level_scene.h"
#include "services/remote_variables.h"
#include "platform/prefs/prefs_test_support.h"
#include "support/engine_fixture.h"

namespace {

using rm::AnalyticsSdk;
using rm::LogLevel;
using rm::PlayerPrefs;
using rm::SceneManager;

// One row of the table: the number of scenes in the build, the stored level, and the number of the
// scene expected to open.
struct SceneCase {
    int sceneCount;
    int level;
    int scene;
};

TEST(LevelSceneTest, StoredLevelsCycleThroughTheLevelScenes) {
    // The rows fit a build in which two scenes are not levels. Twelve scenes leave 10 levels, so
    // level 25 gives (25 - 1) mod 10 + 1 = 5. Five scenes leave 3, so level 4 wraps to 1, level 0
    // wraps back to 3 and level -1 to 2. With two scenes or none no level is left, and the answer
    // is still 1.
    const SceneCase cases[] = {
        {12, 1, 1}, {12, 10, 10}, {12, 11, 1}, {12, 20, 10}, {12, 25, 5},
        {5, 1, 1},  {5, 3, 3},    {5, 4, 1},   {3, 7, 1},
        // A damaged store or build must still name a scene that exists.
        {5, 0, 3},  {5, -1, 2},   {2, 4, 1},   {0, 1, 1},
    };
    for (const SceneCase& c : cases)
        EXPECT_EQ(LevelSceneNumber(c.level, c.sceneCount), c.scene)
            << "level " << c.level << " with " << c.sceneCount << " scenes";
    EXPECT_EQ(LevelSceneName(12), "Level 12");
}

// Adds clean preferences and remote values to the engine fixture. The constructor does not touch
// the SDK, so a test calls Disable or Open itself before it relies on either state.
class ServicesTest : public rm::test::EngineTest {
protected:
    ServicesTest() {
        PlayerPrefs::DeleteAll();
        RemoteVariables::ResetForNewRun();
    }
    // Runs before the base class's engine and log are destroyed, so these resets still happen with
    // both alive.
    ~ServicesTest() override {
        AnalyticsSdk::Disable();
        RemoteVariables::ResetForNewRun();
        PlayerPrefs::DeleteAll();
    }
    // Picks the captured lines of one level in the order they were logged, so a test can compare
    // the whole list and notice an extra or missing line as well as a wrong one.
    std::vector<std::string> Texts(LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }
};

TEST_F(ServicesTest, WithoutTheSdkEveryEventLeavesOnlyItsErrorLine) {
    AnalyticsSdk::Disable();
    log.Clear();
    EventController::CheckVornik();
    EventController::SendLevelStartedEvent(3);
    EventController::SendLevelCompletedEvent(3);
    EventController::SendLevelFailedEvent(3);
    // The comparison is exact: the three event lines end in a space, and the plain check line does
    // not.
    EXPECT_EQ(Texts(LogLevel::Error), (std::vector<std::string>{
                                          "Vornik is not initialized",
                                          "Level Started Event Error: Vornik is not initialized ",
                                          "Level Completed Event Error: Vornik is not initialized ",
                                          "Level Failed Event Error: Vornik is not initialized ",
                                      }));
    EXPECT_TRUE(Texts(LogLevel::Info).empty());
    EXPECT_TRUE(AnalyticsSdk::Events().empty());
}

TEST_F(ServicesTest, WithTheSdkEventsAreSentWithTheLevelAndLogged) {
    AnalyticsSdk::Open("", "");
    log.Clear();
    EventController::CheckVornik();
    EventController::SendLevelStartedEvent(4);
    EventController::SendLevelCompletedEvent(4);
    EventController::SendLevelFailedEvent(5);
    EXPECT_EQ(Texts(LogLevel::Info), (std::vector<std::string>{
                                         "Vornik is initialized",
                                         "Vornik Level Started Event: Level4",
                                         "Vornik Level Completed: Level4",
                                         "Vornik Level Failed Event: Level5",
                                     }));
    // Four calls were made but three events are expected, because CheckVornik only logs. The size
    // is asserted first, so a short list ends the test before it is indexed.
    const auto& events = AnalyticsSdk::Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].event, "level_started");
    EXPECT_EQ(events[2].event, "level_failed");
    EXPECT_EQ(events[2].level, 5);
}

TEST_F(ServicesTest, RemoteValuesAreReadOnceAndALaterCopyRemovesItself) {
    AnalyticsSdk::Disable();
    EXPECT_EQ(RemoteVariables::interstitialWaitTime, 0);  // nothing read before the first one
    rm::GameObject::Create("Remote")->AddComponent<RemoteVariables>();
    EXPECT_EQ(RemoteVariables::interstitialWaitTime, 120);
    EXPECT_EQ(RemoteVariables::interstitial_start_level, 1);
    EXPECT_FALSE(RemoteVariables::show_economy_button);

    // The marker 7 differs from the default 120, so a second read of the values would show up as
    // an overwrite.
    RemoteVariables::interstitialWaitTime = 7;  // as if the remote value changed since
    rm::GameObject* second = rm::GameObject::Create("Remote again");
    second->AddComponent<RemoteVariables>();
    Frame();
    EXPECT_EQ(RemoteVariables::interstitialWaitTime, 7);
    EXPECT_EQ(rm::GameObject::Find("Remote again"), nullptr);
    EXPECT_NE(rm::GameObject::Find("Remote"), nullptr);
}

// A remote config the SDK cannot use leaves every default in place with one error line naming the
// file and the fault; none of them blocks, reads without end or overflows the stack.
TEST_F(ServicesTest, BadRemoteConfigsKeepTheDefaults) {
    rm::test::TempDir dir;
    const std::string path = dir.File("remote_config.json");
    // A null fault marks the config that must load; otherwise it is a piece of text the single
    // error line must contain.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* fault;
    };
    // Returns the writing step instead of running it, since the loop must first clear the path.
    // The text is captured by value because the parameter is gone by the time the step runs.
    const auto write = [&path](std::string text) {
        return [&path, text] { std::ofstream(path, std::ios::binary) << text; };
    };
    // The nested config opens with 36 characters before its first bracket, and the outer object is
    // already one level deep. Bracket 256 is therefore level 257, the first past the limit, at
    // column 36 + 256 = 292. Its wait time of 30 comes before the nesting, so a half-read file
    // would give 30 instead of the default. The large file is 1,100,000 spaces plus two braces,
    // hence 1100002 bytes.
    const Case cases[] = {
        {"good", write(R"({"interstitial_wait_time": 30})"), nullptr},
        {"nested 200,000 deep", write(R"({"interstitial_wait_time": 30, "x": )" + std::string(200000, '[') +
                                      std::string(200000, ']') + "}"),
         ": arrays and objects are nested more than 256 deep (at line 1, column 292); using defaults"},
        {"not JSON", write("interstitial_wait_time=30"), " is not valid JSON ("},
        {"an array", write("[30]"), " is an array, not a JSON object; using defaults"},
        {"a pipe", [&path] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, " (not a regular file); using defaults"},
        {"a link to /dev/zero", [&path] { std::filesystem::create_symlink("/dev/zero", path); },
         " (not a regular file); using defaults"},
        {"a folder", [&path] { std::filesystem::create_directory(path); }, " (read failed: Is a directory)"},
        {"larger than a megabyte", write(std::string(1100000, ' ') + "{}"), " (file is too large: 1100002 bytes)"},
    };
    for (const Case& c : cases) {
        // Removes whatever the last case left, be it file, pipe, link or folder. A link is removed
        // without touching its target. Without this mkfifo would fail on an existing path, and a
        // write could go through an old link.
        std::filesystem::remove_all(path);
        c.make();
        log.Clear();
        AnalyticsSdk::Open("", path);
        EXPECT_EQ(AnalyticsSdk::GetRemoteInt("interstitial_wait_time", 120), c.fault ? 120 : 30) << c.name;
        const std::vector<std::string> errors = Texts(LogLevel::Error);
        if (!c.fault) {
            EXPECT_TRUE(errors.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.name;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        EXPECT_EQ(errors[0].rfind("analytics: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(path), std::string::npos) << c.name << ": " << errors[0];
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << c.name << ": " << errors[0];
    }
    // Events are never written into a pipe: opening one would wait for its reader.
    std::filesystem::remove_all(path);
    ASSERT_EQ(mkfifo(dir.File("events").c_str(), 0600), 0);
    AnalyticsSdk::Open(dir.File("events"), "");
    log.Clear();
    AnalyticsSdk::LevelStarted(1);
    EXPECT_EQ(Texts(LogLevel::Error),
              std::vector<std::string>{"analytics: cannot write events to " + dir.File("events") +
                                       "; keeping them in memory only"});
    // The event that could not be written must still be held in memory.
    EXPECT_EQ(AnalyticsSdk::Events().size(), 1u);
}

// Each comma separates two pieces even when one is empty, so "a,,b" gives three pieces and "x,"
// gives two.
TEST(RemoteVariablesTest, SplitToArrayKeepsEmptyPieces) {
    using V = std::vector<std::string>;
    EXPECT_EQ(RemoteVariables::SplitToArray("a,,b"), (V{"a", "", "b"}));
    EXPECT_EQ(RemoteVariables::SplitToArray(""), (V{""}));
    EXPECT_EQ(RemoteVariables::SplitToArray("x,"), (V{"x", ""}));
}

// Starts each test inside a loader scene whose one object carries the LevelController. The build
// has five scenes, three of them levels.
class LevelControllerTest : public ServicesTest {
protected:
    LevelControllerTest() {
        auto empty = [](rm::Scene&, std::string&) { return true; };
        auto loader = [](rm::Scene& s, std::string&) {
            s.CreateObject("Loader").AddComponent<LevelController>();
            return true;
        };
        SceneManager::SetBuild({{"Loader", loader}, {"Level 1", empty}, {"Level 2", empty},
                                {"Level 3", empty}, {"Credits", empty}});
        // The scene is loaded and a frame is run here, so a test body begins with "Loader" in
        // place and can still store a level before the controller picks one.
        SceneManager::LoadScene("Loader");
        Frame();
    }
    // Finds the controller by name and dereferences it at once, so call it only while the loader
    // scene is active.
    LevelController& Controller() {
        return *rm::GameObject::Find("Loader")->GetComponent<LevelController>();
    }
};

// Level 5 with three level scenes gives (5 - 1) mod 3 + 1 = 2, hence "Level 2".
TEST_F(LevelControllerTest, WaitsAFrameThenOpensTheStoredLevelsScene) {
    PlayerPrefs::SetInt(Data::Level, 5);
    Frame();  // Start: the routine waits
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 2");
}

// The fixture emptied the preferences and nothing is stored here, so the controller has to fall
// back to level 1.
TEST_F(LevelControllerTest, AFirstLaunchOpensLevelOne) {
    Frames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 1");
}

TEST_F(LevelControllerTest, StopLoadRoutineLoadsAtOnceAndOnlyOnce) {
    PlayerPrefs::SetInt(Data::Level, 3);
    Frame();
    LevelController& controller = Controller();
    controller.StopLoadRoutine();
    EXPECT_TRUE(controller.isNextSceneLoaded);
    // Storing another level makes a second load visible: if the repeated call were acted on,
    // "Level 2" would open instead of "Level 3".
    PlayerPrefs::SetInt(Data::Level, 2);
    controller.StopLoadRoutine();  // already asked for: nothing changes
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 3");
}

}  // namespace
