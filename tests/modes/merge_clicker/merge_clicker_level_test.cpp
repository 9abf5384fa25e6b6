// The shipped merge-clicker levels, played by the bot through the pointer: the mode's own
// gameplay panel shows the shared counters with itself, taps and presses reach the game, and the
// first ball of the target level completes the level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/bot/modes/merge_clicker_bot.h"
#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "foundation/data.h"
#include "modes/merge_clicker/clicker_gameplay_panel.h"
#include "modes/merge_clicker/merge_clicker_game_controller.h"
#include "platform/content/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "support/engine_fixture.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/rect_transform.h"
#include "ui/level_completed_panel.h"
#include "support/source_dir.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"

namespace merge_clicker_test {
namespace {

// Each test advances the engine by hand, frame by frame, and reads the outcome from the panel
// manager, the stored prefs and the game controller's static instance. Two tests load a scene by
// name and tap or create balls themselves; the last hands the pointer to a bot and records what
// the game's events show. Content has to be loaded and set as the build before a scene can be
// loaded from it. Prefs, analytics and layer masks are static and outlive a test, so the fixture
// puts them back around each one.
class MergeClickerLevelTest : public rm::test::EngineTest {
protected:
    MergeClickerLevelTest() {
        // Wiped before the systems are installed, so that neither they nor a scene can read a
        // level stored by an earlier test.
        rm::PlayerPrefs::DeleteAll();
        rm::AnalyticsSdk::Open("", "");
        rm::app::InstallEngineSystems(engine);
    }
    ~MergeClickerLevelTest() override {
        rm::AnalyticsSdk::Disable();
        rm::PlayerPrefs::DeleteAll();
        rm::LayerMask::ResetToDefaults();
    }

    // Must return void because ASSERT_TRUE does a plain return; on a failed load the build list is
    // left unset and the loader's message is printed.
    void LoadShippedLevels() {
        std::string error;
        library = rm::app::LoadContent(rm::test::SourceDir() + "/content/modes/merge_clicker", error);
        ASSERT_TRUE(library) << error;
        rm::SceneManager::SetBuild(rm::ContentBuildList(library));
    }
    // Assumes 60 frames a second; the 0.5 rounds to the nearest frame, so 0.3 s is 18 frames and 0
    // s is none.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    /// A press and release through the pointer at the middle of OBJECT's rectangle.
    void Tap(const rm::GameObject& object) {
        // Press and release each get a frame of their own, so that the interface sees both. A tap
        // therefore takes two frames itself, and OBJECT must have a RectTransform.
        rm::InputSystem& input = *engine.GetSystem<rm::InputSystem>();
        const rm::ScreenRect r = object.GetComponent<rm::RectTransform>()->screenRect();
        input.Press(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        Frame();
        input.Release();
        Frame();
    }

    std::shared_ptr<rm::ContentLibrary> library;
};

// Quick taps as a level ends (meant for MERGE) must not press the completed panel's next button
// nor, in the next scene, the start area: both panels take a press only 0.5 s after they show.
TEST_F(MergeClickerLevelTest, APanelThatHasJustAppearedIgnoresTapsForHalfASecond) {
    LoadShippedLevels();
    rm::SceneManager::LoadScene("Level 1");
    Frames(2);
    ASSERT_TRUE(PanelManager::IsPanelActive<StartPanel>());
    const rm::GameObject& startArea = PanelManager::GetPanel<StartPanel>()->startGameButton->gameObject();
    struct Step {
        double wait;  // seconds after the last step
        bool taken;
    };
    // Waits add up with the taps: the first press comes about 8 frames after the load, well within
    // half a second, the second after about 40 frames, or 0.67 s.
    for (const Step& s : {Step{0.1, false}, Step{0.5, true}}) {
        Run(s.wait);
        Tap(startArea);
        EXPECT_EQ(PanelManager::IsPanelActive<GamePlayPanel>(), s.taken) << "start tap " << s.wait << " s on";
    }
    MergeClickerGameController* game = MergeClickerGameController::instance.get();
    ASSERT_NE(game, nullptr);
    // A ball of the target level made directly ends the level without any merging.
    game->CreateBall(game->targetBallLevel, 0, 1.5f, -3);
    // Stops at the very frame the panel shows, with 2 s as the limit. A fixed wait would use up
    // the half second in which the taps below must be ignored.
    for (int i = 0; i < 120 && !PanelManager::IsPanelActive<LevelCompletedPanel>(); ++i) Frame();
    ASSERT_TRUE(PanelManager::IsPanelActive<LevelCompletedPanel>());
    const rm::GameObject& next = PanelManager::GetPanel<LevelCompletedPanel>()->nextLevelButton->gameObject();
    // The presses fall at about 0, 0.33 and 0.67 s after the panel shows. The stored level tells
    // whether one was taken: it stays 1 until the last tap makes it 2.
    for (const Step& s : {Step{0.0, false}, Step{0.3, false}, Step{0.3, true}}) {
        Run(s.wait);
        Tap(next);
        EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::Level, 1), s.taken ? 2 : 1) << "next tap " << s.wait << " s on";
    }
    Frames(3);  // the next scene
    ASSERT_TRUE(PanelManager::IsPanelActive<StartPanel>());
    Tap(PanelManager::GetPanel<StartPanel>()->startGameButton->gameObject());
    EXPECT_TRUE(PanelManager::IsPanelActive<StartPanel>()) << "a tap as the next scene shows is no start";
}

// The shipped balls jump low over their homes, so that the row reads as a row, and as often as
// ever.
TEST_F(MergeClickerLevelTest, TheShippedBallsJumpLowOverTheirHomesOnceASecond) {
    LoadShippedLevels();
    rm::SceneManager::LoadScene("Level 1");
    Frames(2);
    MergeClickerGameController* game = MergeClickerGameController::instance.get();
    ASSERT_NE(game, nullptr);
    game->CreateBall(BallLevels::one, 0, 0, 0);
    const BallController& ball = *game->Balls().front();
    // Measured from the ball's own home, so the height of the home itself does not count.
    float highest = 0;
    // 90 frames are 1.5 s, longer than one jump of about a second, so the peak falls inside
    // whatever the phase at the start.
    for (int i = 0; i < 90; ++i) {
        Frame();
        highest = std::max(highest, ball.transform().position().y - ball.GetBallMovementPos().y);
    }
    EXPECT_GT(highest, 0.2f) << "it jumps";
    EXPECT_LT(highest, 0.6f) << "no higher than about a ball's height";
    // As long as a full jump: one landing a second, so the income is what the README says.
    const int landed = ball.landings();
    Frames(180);
    // Three seconds should bring three landings; the window may open anywhere within a jump, so
    // one more or less is accepted.
    EXPECT_NEAR(ball.landings() - landed, 3, 1);
}

TEST_F(MergeClickerLevelTest, TheBotCompletesEachLevelWhenItsTargetBallFirstAppears) {
    std::string error;
    library = rm::app::LoadContent(rm::test::SourceDir() + "/content/modes/merge_clicker", error);
    ASSERT_TRUE(library) << error;
    rm::app::Bot& bot = engine.AddSystem<rm::app::Bot>();
    bot.SetModeBot(std::make_unique<rm::app::MergeClickerBot>());
    rm::SceneManager::SetBuild(rm::ContentBuildList(library));

    // One record for each showing of the start panel. The defaults fail the checks below if a
    // callback never fills them: the flags are false, and level one is no expected target.
    struct Seen {
        bool hudShown = false, hudHiddenAtStart = false;
        int targetBalls = 0, higherBalls = 0;
        BallLevels target = BallLevels::one;
    };
    std::vector<Seen> seen;
    rm::Subscriptions listening;
    listening.Add(StartPanel::OnStartPanelShown, [&seen] {
        const ClickerGamePlayPanel* panel = PanelManager::GetPanel<ClickerGamePlayPanel>();
        // The record is opened here, before the level is played, and the completion callback fills
        // in the rest of it.
        seen.emplace_back();
        seen.back().hudHiddenAtStart = panel && panel->hud && !panel->hud->activeSelf();
    });
    listening.Add(GameController::OnLevelCompleted, [&seen] {
        const MergeClickerGameController* game = MergeClickerGameController::instance.get();
        const ClickerGamePlayPanel* panel = PanelManager::GetPanel<ClickerGamePlayPanel>();
        // back() on an empty vector is undefined, so a completion without a start before it is
        // ignored.
        if (!game || seen.empty()) return;
        Seen& s = seen.back();
        s.hudShown = panel && panel->hud && panel->hud->activeSelf();
        s.target = game->targetBallLevel;
        // Counted inside the event, while the balls are still those that ended the level. With
        // balls of levels one, two and three and a target of three, this gives 1 and 0.
        for (const BallController* b : game->Balls()) {
            s.targetBalls += b->GetBallLevel() == game->targetBallLevel;
            s.higherBalls += b->GetBallLevel() > game->targetBallLevel;
        }
    });
    rm::app::PrepareBotStore(1, library.get());
    rm::SceneManager::LoadScene(0);
    rm::app::BotOptions options;
    options.enabled = true;
    options.first = 1;
    options.last = 3;
    std::vector<rm::app::BotLevelResult> results;
    listening.Add(bot.onLevelDone, [&results](const rm::app::BotLevelResult& r) { results.push_back(r); });
    rm::app::RunBotLevels(engine, bot, options, [](const std::string&) {});
    // The callbacks hold references to locals, and results, declared after listening, would be
    // destroyed before it; dropping them here ends that dependence.
    listening.Reset();

    ASSERT_EQ(results.size(), 3u);
    // At least three, since a start panel shown after the last level adds a record that the loop
    // does not read. Both size checks are fatal because the loop indexes without looking.
    ASSERT_GE(seen.size(), 3u);
    const BallLevels targets[] = {BallLevels::three, BallLevels::four, BallLevels::five};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_TRUE(results[i].completed) << results[i].failure;
        EXPECT_GT(results[i].hits, 0) << "taps reached the game";
        EXPECT_EQ(results[i].hits, results[i].fired) << "every tap of the screen was taken";
        EXPECT_TRUE(seen[i].hudHiddenAtStart) << "the shared counters wait for play";
        EXPECT_TRUE(seen[i].hudShown) << "and show with the mode's gameplay panel";
        EXPECT_EQ(seen[i].target, targets[i]);
        EXPECT_EQ(seen[i].targetBalls, 1) << "the first ball of the target level completes it";
        EXPECT_EQ(seen[i].higherBalls, 0);
    }
    // An error logged anywhere in the run fails the test, even if all three levels were completed.
    for (const rm::LogLine& line : log.Lines()) EXPECT_NE(line.level, rm::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace merge_clicker_test
