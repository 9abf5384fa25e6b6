/*
 * Runs the level controller through real scene loads in a small test build and checks what it
 * leaves behind: the active scene, the showing panel, stored preferences, analytics events and log
 * lines. A test loads a level, sets the stored level or passLevel, calls the controller and, where
 * a scene change follows, runs a frame before looking. Completion counts only while the gameplay
 * panel shows, so tests call Play first. Scenes, preferences and the controller instance are
 * reached through static members, which is why the fixture resets what it shares.
 */
#include <gtest/gtest.h>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "platform/audio/audio_listener.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "support/engine_fixture.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"

namespace {

using rm::PlayerPrefs;
using rm::SceneManager;

// Every scene of the test build is the same small level: a controller and its panels.
bool BuildLevel(rm::Scene& scene, std::string&) {
    rm::GameObject& root = scene.CreateObject("Game");
    GameController& controller = root.AddComponent<GameController>();
    (void)controller;
    rm::GameObject& canvas = scene.CreateObject("Canvas");
    PanelManager& manager = canvas.AddComponent<PanelManager>();
    auto* start = &rm::GameObject::Create("Start", &canvas.transform())->AddComponent<StartPanel>();
    auto* play = &rm::GameObject::Create("Gameplay", &canvas.transform())->AddComponent<GamePlayPanel>();
    auto* done = &rm::GameObject::Create("Completed", &canvas.transform())->AddComponent<LevelCompletedPanel>();
    // The panel list and starting panel are filled in while the scene is built, because the
    // manager sets its panels up on the first frame after the load.
    manager._panels = {start, play, done};
    manager._startingPanel = start;
    return true;
}

// Each test starts with empty preferences and a build of five scenes: the loader, Level 1 to Level
// 3, and Scene2. The order matters, since level numbers are matched to positions between the first
// and last scene.
class GameControllerTest : public rm::test::EngineTest {
protected:
    GameControllerTest() {
        PlayerPrefs::DeleteAll();
        rm::AnalyticsSdk::Open("", "");
        std::vector<rm::SceneDefinition> build{{"Loader", [](rm::Scene&, std::string&) { return true; }}};
        for (int i = 1; i <= 3; ++i) build.push_back({"Level " + std::to_string(i), BuildLevel});
        build.push_back({"Scene2", [](rm::Scene&, std::string&) { return true; }});
        SceneManager::SetBuild(build);
    }
    ~GameControllerTest() override {
        rm::AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
    }
    // The scene must contain a controller, as the loader and Scene2 do not, because the result
    // dereferences the instance. A reference from an earlier Load must not be used once another
    // scene has replaced its own.
    GameController& Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frame();  // the load
        Frame();  // the first frame: panels set up
        return *GameController::instance;
    }
    void Play() { PanelManager::ShowPanel<GamePlayPanel>(false, true); }
};

// With three level scenes, stored level 3 still plays Level 3, while 4 is one past them and wraps
// to 4 - 3 = 1.
TEST_F(GameControllerTest, NextLevelCyclesThroughTheLevelScenesAndSaysWhich) {
    struct Case {
        int stored;
        const char* scene;
        const char* line;
    } const cases[] = {
        {1, "Level 1", "Check 2: Real Level - 1 , Scene Count - 5"},
        {3, "Level 3", "Check 1: Real Level - 3 , Scene Count - 5"},
        {4, "Level 1", "Check 2: Real Level - 1 , Scene Count - 5"},
    };
    for (const Case& c : cases) {
        // No case ends in Level 2, so starting there means that the expected scene proves a
        // change.
        GameController& controller = Load("Level 2");
        controller.passLevel = true;
        // Set after the load, since creating a controller on a first run writes starting values to
        // the preferences.
        PlayerPrefs::SetInt(Data::Level, c.stored);
        // The first and third cases expect the same line, so an old one left in the log would
        // satisfy the later check.
        log.Clear();
        controller.LoadNextLevel();
        Frame();
        EXPECT_EQ(SceneManager::GetActiveScene().name(), c.scene) << c.stored;
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
}

// One finger: a level's controller turns multi-touch off. Level rounds count whole passes over
// the level scenes (three here, between the loader and the last scene).
TEST_F(GameControllerTest, CreationTurnsMultiTouchOffAndRoundsCountWholePasses) {
    // The input system has to exist before the level loads, because the controller changes the
    // setting on its creation.
    rm::InputSystem& input = engine.AddSystem<rm::InputSystem>();
    ASSERT_TRUE(input.multiTouchEnabled());  // as an engine starts
    Load("Level 1");
    EXPECT_FALSE(input.multiTouchEnabled());
    // The round is (stored - 1) / 3 in whole numbers: level 6 gives 5 / 3 = 1 and level 7 gives 6
    // / 3 = 2.
    for (const auto& [stored, round] : {std::pair{1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 2}}) {
        PlayerPrefs::SetInt(Data::Level, stored);
        EXPECT_EQ(GameController::LevelCycle(), round) << "level " << stored;
    }
}

// A build of the loader and one level has no level scenes to wrap around: the next level is
// the one level again.
TEST_F(GameControllerTest, ABuildOfOneLevelPlaysItAgain) {
    // Taking the loader and the last scene from two leaves zero level scenes, a length no
    // wrap-around can divide by, yet stored level 2 must still lead to Level 1.
    SceneManager::SetBuild({{"Loader", [](rm::Scene&, std::string&) { return true; }}, {"Level 1", BuildLevel}});
    GameController& controller = Load("Level 1");
    controller.passLevel = true;
    PlayerPrefs::SetInt(Data::Level, 2);
    log.Clear();
    controller.LoadNextLevel();
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 1");
    EXPECT_TRUE(log.Contains("Check 2: Real Level - 1 , Scene Count - 2"));
}

TEST_F(GameControllerTest, WithoutPassLevelNextLevelReloadsTheScene) {
    GameController& first = Load("Level 2");
    first.LoadNextLevel();
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 2");
    // The reload replaces the first controller, so the check goes through the instance and not the
    // old reference.
    EXPECT_NE(GameController::instance.get(), nullptr);
}

TEST_F(GameControllerTest, CompletingInTheSameSceneAdvancesTheStoredLevelAtOnce) {
    GameController& controller = Load("Level 1");
    PlayerPrefs::SetInt(Data::Level, 4);
    int sameScene = 0;
    rm::Subscriptions listening;
    listening.Add(GameController::OnLevelCompletedSameScene, [&] { ++sameScene; });
    controller.LevelCompleted();  // not in play yet: ignored
    EXPECT_EQ(sameScene, 0);
    Play();
    controller.LevelCompleted();
    // The handler refers to a local counter, so it is dropped before the ASSERT below can leave
    // the test early.
    listening.Reset();
    EXPECT_EQ(sameScene, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Data::Level), 5);
    const auto& events = rm::AnalyticsSdk::Events();
    // Exactly two also shows that Play sends no event itself; the completion reports level 4 as
    // finished and then 5 as started.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, "level_completed");
    EXPECT_EQ(events[0].level, 4);
    EXPECT_EQ(events[1].event, "level_started");
    EXPECT_EQ(events[1].level, 5);
    EXPECT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
}

TEST_F(GameControllerTest, CompletingWithPassLevelShowsThePanelAndStoresNothingYet) {
    GameController& controller = Load("Level 1");
    controller.passLevel = true;
    PlayerPrefs::SetInt(Data::Level, 2);
    Play();
    controller.LevelCompleted();
    EXPECT_TRUE(PanelManager::IsPanelActive<LevelCompletedPanel>());
    // With passLevel set, completion leaves the stored level at 2, unlike the same-scene path,
    // which moves it on at once.
    EXPECT_EQ(PlayerPrefs::GetInt(Data::Level), 2);
    controller.LevelCompleted();  // another panel shows: a second completion is ignored
    EXPECT_TRUE(PanelManager::IsPanelActive<LevelCompletedPanel>());
}

TEST_F(GameControllerTest, CreationWritesFirstRunValuesAndAppliesTheSoundSetting) {
    PlayerPrefs::SetString(Data::Sound, Data::Disabled);
    // Without a stored version the load would count as a first run and write Enabled over the
    // setting above.
    PlayerPrefs::SetFloat(Data::Version, Data::kCurrentVersion);  // not a first run
    Load("Level 1");
    EXPECT_EQ(rm::AudioListener::volume(), 0.f);
    PlayerPrefs::DeleteAll();
    Load("Level 1");  // a first run again: settings on
    EXPECT_EQ(PlayerPrefs::GetString(Data::Sound), Data::Enabled);
    EXPECT_EQ(rm::AudioListener::volume(), 1.f);
    EXPECT_TRUE(log.Contains("Vornik is initialized"));
}

TEST_F(GameControllerTest, OneControllerPerSceneAndANewOneAfterALoad) {
    GameController& first = Load("Level 1");
    rm::GameObject* extra = rm::GameObject::Create("Second");
    extra->AddComponent<GameController>();
    Frame();
    EXPECT_EQ(GameController::instance.get(), &first);
    // Only the surplus component goes; its object stays, so the pointer can still be asked for it
    // after the frame.
    EXPECT_EQ(extra->GetComponent<GameController>(), nullptr);
    GameController& next = Load("Level 2");
    EXPECT_EQ(GameController::instance.get(), &next);
}

}  // namespace
