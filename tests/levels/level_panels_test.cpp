/*
 * Loads shipped levels and checks their canvas from the player's side: collected money passing
 * from the on-screen counter into the stored total, and the recording hand's visibility and place
 * in the drawing order. The fixture sets up preferences, analytics and engine systems, but leaves
 * loading to each test, so a test can set the recording switch before the scene is made.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "app/common/recording_hand_switch.h"
#include "flow/game_controller.h"
#include "foundation/data.h"
#include "platform/content/scene_loader.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/pause_panel.h"
#include "ui/recording_panel.h"

namespace rm {
namespace {

// The shipped canvas in a shipped level: the panels as the player meets them.
class LevelPanelsTest : public test::EngineTest {
protected:
    LevelPanelsTest() {
        PlayerPrefs::DeleteAll();
        AnalyticsSdk::Open("", "");
        app::InstallEngineSystems(engine);
    }
    ~LevelPanelsTest() override {
        // The switch is not tied to a scene, and the recording test ends with it on, so it is put
        // back for the tests that follow.
        app::DrawRecordingHand(false);
        AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
    }
    // False means either that the content did not load or that no game controller exists after
    // three frames. Callers assert on the result because they go on to use the controller.
    bool Load(const std::string& level) {
        std::string error;
        library = app::LoadContent(rm::test::SourceDir() + "/content", error);
        EXPECT_TRUE(library) << error;
        if (!library) return false;
        SceneManager::SetBuild(ContentBuildList(library));
        SceneManager::LoadScene(level);
        Frames(3);
        return GameController::instance.get() != nullptr;
    }
    std::shared_ptr<ContentLibrary> library;
};

// Level 2 shows collected money on the stacking counter; pausing before it bursts stores it.
TEST_F(LevelPanelsTest, LevelTwoStacksItsMoneyAndAPauseStoresWhatTheCounterShows) {
    ASSERT_TRUE(Load("Level 2"));
    GameController& game = *GameController::instance;
    EXPECT_EQ(game.moneyCollectSelection, MoneyCollectSelection::onUI);
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    GamePlayPanel& panel = *PanelManager::GetPanel<GamePlayPanel>();
    const float before = PlayerPrefs::GetFloat(Data::TotalCurrency, 0);
    // Three coins worth 1 each: the counter must read +3 and the stored total must rise by 3.
    for (int i = 0; i < 3; ++i) game.Collect(*GameObject::Create("Coin"), 1, true, true);
    // Long enough for the counter to show the sum, short enough that it has not burst yet.
    Frames(20);
    EXPECT_TRUE(panel.collectableCounter->activeSelf());
    EXPECT_EQ(panel.collectableCounterText->text(), "+3");
    panel.pauseButton->Click();
    ASSERT_TRUE(PanelManager::IsPanelActive<PausePanel>());
    EXPECT_EQ(PlayerPrefs::GetFloat(Data::TotalCurrency, 0), before + 3);
    EXPECT_EQ(panel.collectableCounterText->text(), "+0");
}

TEST_F(LevelPanelsTest, TheRecordingHandIsOnlyDrawnInARecordingAndThenOverEveryPanel) {
    for (const bool recordingMode : {false, true}) {
        app::DrawRecordingHand(recordingMode);
        ASSERT_TRUE(Load("Level 1"));
        RecordingPanel* hand = PanelManager::GetPanel<RecordingPanel>();
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->gameObject().activeSelf(), recordingMode);
        // Drawn last of the canvas: over every panel.
        const Transform* canvas = hand->transform().parent();
        ASSERT_NE(canvas, nullptr);
        // Compares addresses, so it must be this very hand that comes last among its parent's
        // children.
        EXPECT_EQ(&canvas->gameObject().children().back()->transform(), &hand->transform());
        PanelManager::ShowPanel<GamePlayPanel>(false, true);
        // Checked again because showing a panel must neither hide the hand in a recording nor
        // bring it up outside one.
        EXPECT_EQ(hand->gameObject().activeSelf(), recordingMode);
    }
}

}  // namespace
}  // namespace rm
