/*
 * Checks what the start, gameplay and pause panels show and how control passes between them
 * through PanelManager. A test stores preferences, calls Build to wire a small canvas and run one
 * frame, then presses a control or calls ShowPanel and reads the resulting texts, active flags and
 * time scale. Preferences, remote variables and the time scale are reached through static calls,
 * so the fixture resets them around each test. Build has to run before a panel pointer is used,
 * since the pointers are null until then.
 */
#include <gtest/gtest.h>

#include "foundation/data.h"
#include "foundation/variable_assets.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/text.h"
#include "services/remote_variables.h"
#include "support/engine_fixture.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/pause_panel.h"
#include "ui/start_panel.h"

namespace {

using rm::PlayerPrefs;

// The level-end power reads as how many times faster than the slowest pause the magnet pulls.
TEST(GamePlayPanelTest, LevelEndPowerSaysHowManyTimesFasterTheMagnetPulls) {
    // The factor is the slowest pause divided by the current one, shown with one decimal when it
    // is not whole: 0.05 / 0.04 = 1.25 reads x1.3, and 0.05 / 0.02 reads x2.5. A zero on either
    // side gives MAX instead of a number, so a pause of 0 is never shown as a quotient.
    const struct {
        float pause, slowest;
        const char* text;
    } cases[] = {
        {0.05f, 0.05f, "MAGNET PULL x1"}, {0.04f, 0.05f, "MAGNET PULL x1.3"}, {0.02f, 0.05f, "MAGNET PULL x2.5"},
        {0.f, 0.05f, "MAGNET PULL MAX"},  {0.03f, 0.f, "MAGNET PULL MAX"},
    };
    for (const auto& c : cases) EXPECT_EQ(GamePlayPanel::LevelEndPowerText(c.pause, c.slowest), c.text) << c.pause;
}

// A level scene's two first panels, wired as content wires them.
class PanelsTest : public rm::test::EngineTest {
protected:
    PanelsTest() {
        PlayerPrefs::DeleteAll();
        rm::AnalyticsSdk::Open("", "");
        RemoteVariables::ResetForNewRun();
        money.Value = 0;
    }
    // Runs even when an assertion fails, so a test that stops during a pause does not hand a time
    // scale of 0 to the next one.
    ~PanelsTest() override {
        rm::AnalyticsSdk::Disable();
        RemoteVariables::ResetForNewRun();
        PlayerPrefs::DeleteAll();
        rm::Time::SetTimeScale(1);
    }

    rm::GameObject* Child(rm::GameObject& parent, const char* name) { return rm::GameObject::Create(name, &parent.transform()); }
    rm::Text& TextUnder(rm::GameObject& parent, const char* name) { return Child(parent, name)->AddComponent<rm::Text>(); }

    // The panel list and the starting panel are set before Frame, which runs the first frame and
    // brings the start panel up. A level and money stored before this call are therefore what its
    // texts show.
    void Build() {
        rm::GameObject* canvas = rm::GameObject::Create("Canvas");
        manager = &canvas->AddComponent<PanelManager>();

        rm::GameObject* startObject = Child(*canvas, "Start");
        start = &startObject->AddComponent<StartPanel>();
        start->level = Child(*startObject, "Level");
        start->levelText = &TextUnder(*start->level, "Text");
        start->collectable = Child(*startObject, "Money");
        start->collectableText = &TextUnder(*start->collectable, "Text");
        start->startGameButton = &Child(*startObject, "StartArea")->AddComponent<rm::EventTrigger>();
        start->settingsButton = &Child(*startObject, "Settings")->AddComponent<rm::Button>();
        start->activateCollectable = start->activateShowLevelText = true;
        start->activateSettingButton = false;

        rm::GameObject* playObject = Child(*canvas, "Gameplay");
        gameplay = &playObject->AddComponent<GamePlayPanel>();
        gameplay->levelTextObject = Child(*playObject, "Level");
        gameplay->levelText = &TextUnder(*gameplay->levelTextObject, "Text");
        gameplay->collectable = Child(*playObject, "Money");
        gameplay->collectableText = &TextUnder(*gameplay->collectable, "Text");
        gameplay->economyButton = Child(*playObject, "Economy");
        gameplay->secondSlider = Child(*playObject, "XPBar");
        gameplay->pauseButton = &Child(*playObject, "Pause")->AddComponent<rm::Button>();
        gameplay->sessionCurrency = &money;
        gameplay->activateCollectable = gameplay->openLevelText = gameplay->showPauseButton = true;
        // Starts inactive, so finding it active later proves that the remote flag turned it on.
        gameplay->economyButton->SetActive(false);

        // No continue button is wired here; the pause test goes back through
        // ShowLastPanelOnHistory instead.
        pause = &Child(*canvas, "PausePanel")->AddComponent<PausePanel>();
        manager->_panels = {start, gameplay, pause};
        manager->_startingPanel = start;
        Frame();
    }

    FloatVariable money;
    PanelManager* manager = nullptr;
    StartPanel* start = nullptr;
    GamePlayPanel* gameplay = nullptr;
    PausePanel* pause = nullptr;
};

TEST_F(PanelsTest, StartPanelShowsStoredLevelAndShortMoney) {
    PlayerPrefs::SetInt(Data::Level, 12);
    PlayerPrefs::SetFloat(Data::TotalCurrency, 1500);
    Build();
    EXPECT_EQ(start->levelText->text(), "Level 12");
    EXPECT_EQ(start->collectableText->text(), "1.5K");
    EXPECT_FALSE(start->settingsButton->gameObject().activeSelf());
}

TEST_F(PanelsTest, FirstTouchOnTheStartAreaStartsTheLevel) {
    PlayerPrefs::SetInt(Data::Level, 3);
    Build();
    int started = 0;
    rm::Subscriptions listening;
    listening.Add(StartPanel::OnLevelStarted, [&] { ++started; });
    start->startGameButton->OnPointerDown(rm::PointerEventData{});
    // OnLevelStarted is static and the handler refers to the local counter, so it is detached
    // before the test ends.
    listening.Reset();
    EXPECT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
    EXPECT_FALSE(start->gameObject().activeSelf());
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(log.Contains("Vornik Level Started Event: Level3"));
    EXPECT_EQ(gameplay->levelText->text(), "Level 3");
}

TEST_F(PanelsTest, GameplayCounterAddsTheLevelsEarningsToTheStoredMoney) {
    // Stored 950 plus 100 earned in the level makes 1050, which is shortened to one decimal as
    // 1.1K.
    PlayerPrefs::SetFloat(Data::TotalCurrency, 950);
    money.Value = 100;
    Build();
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    EXPECT_EQ(gameplay->collectableText->text(), "1.1K");
}

TEST_F(PanelsTest, PauseAndContinueHideTheXPBarAndRestoreTime) {
    Build();
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    gameplay->ShowSlider();
    gameplay->pauseButton->Click();
    EXPECT_EQ(rm::Time::timeScale(), 0.f);
    EXPECT_TRUE(PanelManager::IsPanelActive<PausePanel>());
    // The pause left the gameplay panel on the history, so stepping back returns to it and sets
    // the time scale to 1 again.
    PanelManager::ShowLastPanelOnHistory();
    EXPECT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
    EXPECT_EQ(rm::Time::timeScale(), 1.f);
    EXPECT_FALSE(gameplay->secondSlider->activeSelf());
}

TEST_F(PanelsTest, EconomyButtonFollowsTheRemoteFlagOnlyToShowIt) {
    Build();
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    EXPECT_FALSE(gameplay->economyButton->activeSelf());  // flag false: the editor's state stands
    // The panel applies the flag when it is shown, so it is shown a second time, though already
    // up, for the change to take effect.
    RemoteVariables::show_economy_button = true;
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    EXPECT_TRUE(gameplay->economyButton->activeSelf());
}

}  // namespace
