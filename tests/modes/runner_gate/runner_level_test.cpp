// Whole runner-gate levels from the shipped content, played by the bot through the pointer: a
// run scores on the level-end field, a crash into a track block loses the level, and the better
// gates take a run further into the field. And the start panel as a player meets it: the upgrade
// cards never stand over the runner, on any phone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/bot/modes/runner_gate_bot.h"
#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "foundation/data.h"
#include "modes/runner/end_game_manager.h"
#include "modes/runner/obstacle_controller.h"
#include "modes/runner_gate/runner_game_controller.h"
#include "modes/runner_gate/runner_player_controller.h"
#include "platform/camera/camera.h"
#include "platform/content/scene_loader.h"
#include "platform/core/screen.h"
#include "platform/ui/rect_transform.h"
#include "ui/upgrade_button_controller.h"
#include "ui/upgrade_panel.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/button.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/game_over_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"

namespace runner_gate_test {
namespace {

class RunnerLevelTest : public rm::test::EngineTest {
protected:
    RunnerLevelTest() {
        rm::PlayerPrefs::DeleteAll();
        rm::AnalyticsSdk::Open("", "");
        rm::app::InstallEngineSystems(engine);
    }
    ~RunnerLevelTest() override {
        rm::Screen::Reset();
        rm::AnalyticsSdk::Disable();
        rm::PlayerPrefs::DeleteAll();
        rm::LayerMask::ResetToDefaults();
    }

    /// Plays stored level LEVEL from a fresh store, with the bot set up by SETUP; returns its
    /// line's result. One bot plays every run of a test, as it plays level after level.
    template <class Setup>
    rm::app::BotLevelResult Play(int level, Setup setup) {
        if (!library) {
            std::string error;
            library = rm::app::LoadContent(rm::test::SourceDir() + "/content/modes/runner_gate", error);
            EXPECT_TRUE(library) << error;
            if (!library) return {};
            bot = &engine.AddSystem<rm::app::Bot>();
            auto m = std::make_unique<rm::app::RunnerGateBot>();
            mode = m.get();
            bot->SetModeBot(std::move(m));
            rm::SceneManager::SetBuild(rm::ContentBuildList(library));
        }
        setup(*mode);
        rm::app::PrepareBotStore(level, library.get());
        rm::SceneManager::LoadScene(0);
        rm::app::BotOptions options;
        options.enabled = true;
        options.first = options.last = level;
        rm::app::BotLevelResult result;
        rm::Subscriptions listening;
        listening.Add(bot->onLevelDone, [&result](const rm::app::BotLevelResult& r) { result = r; });
        rm::app::RunBotLevels(engine, *bot, options, [](const std::string&) {});
        listening.Reset();
        last = result;
        return result;
    }

    /// How far into the field a run of LEVEL gets when the bot takes the PICK gate of each row.
    float FieldDistance(int level, rm::app::GatePick pick) {
        float distance = -1;
        // Read when the level completes, before the next scene replaces it.
        rm::Subscriptions listening;
        listening.Add(GameController::OnLevelCompleted, [&distance] {
            if (RunnerGameController* game = RunnerGameController::instance.get())
                if (const RunnerPlayerController* r = game->runner.get())
                    distance = r->transform().position().z - r->fieldStartZ;
        });
        Play(level, [pick](rm::app::RunnerGateBot& b) { b.gatePick = pick; });
        listening.Reset();
        return distance;
    }

    std::shared_ptr<rm::ContentLibrary> library;
    rm::app::Bot* bot = nullptr;
    rm::app::RunnerGateBot* mode = nullptr;
    rm::app::BotLevelResult last;
};

TEST_F(RunnerLevelTest, ARunStopsOnTheFieldMovesTheSignAndCompletesWithMoney) {
    const float distance = FieldDistance(1, rm::app::GatePick::Best);
    const rm::app::BotLevelResult r = last;
    ASSERT_TRUE(r.completed) << r.failure;
    EXPECT_GT(distance, 5);
    EXPECT_GT(r.moneyEarned, 0);
    EXPECT_GT(r.hits, 0);
    // The run went back to the start panel of the next level; the store tells where it stopped.
    // The sign stands, and the store keeps, the distance it stopped at.
    EXPECT_NEAR(rm::PlayerPrefs::GetFloat(Data::HighscoreZPos, 0), distance, 3.5f);
    for (const rm::LogLine& line : log.Lines()) EXPECT_NE(line.level, rm::LogLevel::Error) << line.text;
}

TEST_F(RunnerLevelTest, RunningIntoATrackBlockEndsOnTheGameOverPanelAndItsRestart) {
    const rm::app::BotLevelResult r = Play(1, [](rm::app::RunnerGateBot& b) { b.crashIntoFirstObstacle = true; });
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.failure, "the game-over panel showed");
    ASSERT_TRUE(PanelManager::IsPanelActive<GameOverPanel>());
    EXPECT_TRUE(log.Contains("Vornik Level Failed Event: Level1"));
    RunnerPlayerController* runner = RunnerGameController::instance->runner.get();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->isStopped);
    EXPECT_FALSE(runner->isOnField);

    // The panel's restart opens the level again, at its start.
    GameOverPanel* over = PanelManager::GetPanel<GameOverPanel>();
    ASSERT_NE(over, nullptr);
    over->tapToRestartButton->Click();
    Frames(3);
    EXPECT_EQ(rm::SceneManager::GetActiveScene().name(), "Level 1");
    EXPECT_TRUE(PanelManager::IsPanelActive<StartPanel>());
    EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::Level, 0), 1);
}

TEST_F(RunnerLevelTest, TheBetterGatesTakeARunFurtherIntoTheField) {
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const float better = FieldDistance(level, rm::app::GatePick::Best);
        const float worse = FieldDistance(level, rm::app::GatePick::Worst);
        EXPECT_GT(better, worse + 4) << "better gates reached " << better << ", worse ones " << worse;
        EXPECT_GT(worse, 0);
    }
}

TEST_F(RunnerLevelTest, TheStartPanelsUpgradeCardsNeverStandOverTheRunner) {
    std::string error;
    library = rm::app::LoadContent(rm::test::SourceDir() + "/content/modes/runner_gate", error);
    ASSERT_TRUE(library) << error;
    rm::SceneManager::SetBuild(rm::ContentBuildList(library));
    // Phones from 9:21 to 9:16, and the sizes the game is tried at.
    for (const auto& [width, height] : {std::pair{1080, 2520}, std::pair{390, 844}, std::pair{540, 960},
                                        std::pair{360, 640}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        rm::Screen::SetSize(width, height);
        rm::Screen::SetSafeArea({0, 0, static_cast<float>(width), static_cast<float>(height)});
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(level);
            rm::SceneManager::LoadScene("Level " + std::to_string(level));
            Frames(60);
            ASSERT_TRUE(PanelManager::IsPanelActive<StartPanel>());
            const RunnerGameController* game = RunnerGameController::instance.get();
            ASSERT_TRUE(game && game->runner);
            const rm::Camera* cam = rm::Camera::main();
            ASSERT_NE(cam, nullptr);
            const rm::Vec3 at = game->runner->transform().position();
            const rm::Vec3 feet = cam->WorldToScreenPoint(at), head = cam->WorldToScreenPoint(at + rm::Vec3(0, 2, 0));
            EXPECT_GT(head.y, feet.y);
            EXPECT_LT(head.y, static_cast<float>(height)) << "the runner's head is on the screen";
            int cards = 0;
            for (const auto& ref : PanelManager::GetPanel<UpgradePanel>()->upgradeButtons) {
                const rm::GameObject* b = ref.get();
                if (!b || !b->activeInHierarchy() || !b->GetComponent<UpgradeButtonController>()) continue;
                ++cards;
                const rm::ScreenRect r = b->GetComponent<rm::RectTransform>()->screenRect();
                const bool acrossX = feet.x > r.x - 20 && feet.x < r.x + r.width + 20;
                EXPECT_FALSE(acrossX && feet.y < r.y + r.height && head.y > r.y)
                    << b->name() << " from " << r.y << " to " << r.y + r.height << ", the runner from " << feet.y
                    << " to " << head.y;
            }
            EXPECT_EQ(cards, 3);
        }
    }
}

}  // namespace
}  // namespace runner_gate_test
