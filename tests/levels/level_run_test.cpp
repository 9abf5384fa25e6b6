#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "foundation/data.h"
#include "platform/content/scene_loader.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "support/engine_fixture.h"
#include "flow/game_controller.h"
#include "foundation/audio_controller.h"
#include "platform/ui/button.h"
#include "support/source_dir.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/level_slider_controller.h"
#include "ui/start_panel.h"
#include "ui/panel_manager.h"

namespace rm {
namespace {

// Each shipped level, played with nothing but the start tap: the character runs the track by
// itself, through the level end, to the level-completed panel, and nothing logs an error.
class LevelRunTest : public test::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    LevelRunTest() {
        PlayerPrefs::DeleteAll();
        AnalyticsSdk::Open("", "");
        app::InstallEngineSystems(engine);
    }
    ~LevelRunTest() override {
        AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
    }
};

TEST_P(LevelRunTest, RunsToTheLevelEndWithoutInput) {
    const int level = GetParam();
    std::string error;
    auto library = app::LoadContent(rm::test::SourceDir() + "/content", error);
    ASSERT_TRUE(library) << error;
    SceneManager::SetBuild(ContentBuildList(library));
    PlayerPrefs::SetInt(Data::Level, level);
    SceneManager::LoadScene("Loader");  // as the game starts: the loader opens the stored level
    Frames(30);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Level " + std::to_string(level));
    InputSystem* input = engine.GetSystem<InputSystem>();
    input->Press(Screen::width() * 0.5f, Screen::height() * 0.6f);
    Frame();
    input->Release();
    bool completed = false;
    // The level bar fills with the run (a knockback takes it back a little) and is full by the
    // time the level completes.
    float lastFill = 0;
    for (int i = 0; i < 60 * 240 && !completed; ++i) {
        Frame();
        completed = PanelManager::IsPanelActive<LevelCompletedPanel>();
        if (completed) break;
        lastFill = LevelSliderController::Fill();
        if (i == 600) {
            EXPECT_GT(lastFill, 0.1f);
            EXPECT_LT(lastFill, 0.9f);
        }
    }
    EXPECT_GT(lastFill, 0.97f);
    GameObject* player = GameObject::Find("Player/Player");
    EXPECT_TRUE(completed) << "the character stopped at z " << (player ? player->transform().position().z : -1.f);
    for (const LogLine& line : log.Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRunTest, ::testing::Values(1, 2, 3, 4, 5));

// From one level to the next: the next level's scene gets a controller of its own, while the
// sound pool and the remote values made by the first scenes carry on alone.
TEST_F(LevelRunTest, TheNextLevelButtonOpensTheNextLevelWithItsOwnController) {
    std::string error;
    auto library = app::LoadContent(rm::test::SourceDir() + "/content", error);
    ASSERT_TRUE(library) << error;
    SceneManager::SetBuild(ContentBuildList(library));
    SceneManager::LoadScene("Loader");
    Frames(30);
    GameController* first = GameController::instance.get();
    ASSERT_NE(first, nullptr);
    auto* completed = PanelManager::GetPanel<LevelCompletedPanel>();
    ASSERT_NE(completed, nullptr);
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    first->LevelCompleted();
    ASSERT_TRUE(PanelManager::IsPanelActive<LevelCompletedPanel>());
    completed->nextLevelButton->Click();
    Frames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 2");
    GameController* second = GameController::instance.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject().scene(), &SceneManager::GetActiveScene());
    EXPECT_NE(AudioController::instance.get(), nullptr);
    EXPECT_TRUE(PanelManager::IsPanelActive<StartPanel>());
}

}  // namespace
}  // namespace rm
