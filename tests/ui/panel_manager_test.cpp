/*
 * Checks how the panel manager switches panels, keeps its history and reacts when the application
 * goes to the background. The fixture subscribes to the panel events before any panel exists and
 * writes them to one list, so tests can compare their exact order. Build then creates the panels,
 * registers them with the manager, picks the starting one and runs the frame in which the manager
 * sets itself up. From there tests switch panels through the static calls and read the manager's
 * current panel and history. The time scale and saved preferences are global, so both are reset
 * around each test.
 */
#include <gtest/gtest.h>

#include "foundation/data.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/prefs_extensions.h"
#include "support/engine_fixture.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/pause_panel.h"
#include "ui/settings_panel.h"
#include "ui/start_panel.h"

namespace {

using rm::PlayerPrefs;
using Lines = std::vector<std::string>;

// A derived gameplay panel, as the clicker mode has: found and shown as a GamePlayPanel.
class DerivedGamePlayPanel : public GamePlayPanel {
    RM_COMPONENT(DerivedGamePlayPanel)
};

class PanelManagerTest : public rm::test::EngineTest {
protected:
    PanelManagerTest() {
        PlayerPrefs::DeleteAll();
        rm::Time::SetTimeScale(1);
        listening.Add(StartPanel::OnStartPanelShown, [this] { events.push_back("start shown"); });
        listening.Add(StartPanel::OnStartPanelHide, [this] { events.push_back("start hide"); });
        listening.Add(GamePlayPanel::OnGamePlayPanelShown, [this] { events.push_back("gameplay shown"); });
        listening.Add(GamePlayPanel::OnGamePlayPanelHide, [this] { events.push_back("gameplay hide"); });
        listening.Add(PanelManager::OnPanelsInitialized, [this] { events.push_back("initialized"); });
    }
    ~PanelManagerTest() override {
        PlayerPrefs::DeleteAll();
        rm::Time::SetTimeScale(1);
    }

    // Creates a panel under the canvas and registers it in the manager's list. The canvas and
    // manager must already exist, and the panel must be added before the first frame to take part
    // in the initial hiding.
    template <class T>
    T& AddPanel(const char* name) {
        T& panel = rm::GameObject::Create(name, &canvas->transform())->AddComponent<T>();
        manager->_panels.push_back(&panel);
        return panel;
    }
    /// The usual set-up: start, gameplay, pause and settings panels, starting at STARTING.
    void Build(bool gameplayFirst = false, bool derived = false) {
        canvas = rm::GameObject::Create("Canvas");
        manager = &canvas->AddComponent<PanelManager>();
        start = &AddPanel<StartPanel>("Start");
        gameplay = derived ? &AddPanel<DerivedGamePlayPanel>("Gameplay") : &AddPanel<GamePlayPanel>("Gameplay");
        pause = &AddPanel<PausePanel>("Pause");
        settings = &AddPanel<SettingsPanel>("Settings");
        manager->_startingPanel = gameplayFirst ? static_cast<Panel*>(gameplay) : start;
        // The manager hides all panels and shows the starting one in this frame. Until then there
        // is no current panel to test.
        Frame();
    }
    Panel* Current() const { return manager->_currentPanel.get(); }

    rm::GameObject* canvas = nullptr;
    PanelManager* manager = nullptr;
    StartPanel* start = nullptr;
    GamePlayPanel* gameplay = nullptr;
    PausePanel* pause = nullptr;
    SettingsPanel* settings = nullptr;
    Lines events;
    rm::Subscriptions listening;  // after EVENTS, which its handlers write
};

TEST_F(PanelManagerTest, FirstFrameHidesEveryPanelThenShowsTheStartingOne) {
    Build();
    // Hide events are raised even for panels that were never shown. Pause and settings are hidden
    // as well, but the fixture does not listen to them, so they leave no line here.
    EXPECT_EQ(events, (Lines{"start hide", "gameplay hide", "start shown", "initialized"}));
    EXPECT_EQ(Current(), start);
    EXPECT_TRUE(start->gameObject().activeSelf());
    for (Panel* p : std::initializer_list<Panel*>{gameplay, pause, settings}) EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_TRUE(manager->_history.empty());
}

TEST_F(PanelManagerTest, HistoryReturnsThroughPauseAndSettingsBackToPlay) {
    Build();
    // The first argument says whether the panel being left goes into the history, the second
    // whether it is closed. Here the start panel is not remembered, so going back can never lead
    // to it.
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    EXPECT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
    PanelManager::ShowPanel<PausePanel>(true, true);
    EXPECT_EQ(rm::Time::timeScale(), 0.f);
    PanelManager::ShowPanel<SettingsPanel>(true, true);
    // The history now holds gameplay and then pause. Settings is the current panel and is not in
    // it.
    EXPECT_EQ(manager->_history.size(), 2u);
    PanelManager::ShowLastPanelOnHistory();
    EXPECT_EQ(Current(), pause);
    EXPECT_EQ(rm::Time::timeScale(), 0.f);  // the pause panel stops time again
    // Clearing the list leaves just the events of the last step back, which must show gameplay
    // without hiding it again.
    events.clear();
    PanelManager::ShowLastPanelOnHistory();
    EXPECT_EQ(Current(), gameplay);
    EXPECT_EQ(rm::Time::timeScale(), 1.f);
    EXPECT_EQ(events, (Lines{"gameplay shown"}));
    EXPECT_TRUE(manager->_history.empty());
    PanelManager::ShowLastPanelOnHistory();  // an empty history: nothing happens
    EXPECT_EQ(Current(), gameplay);
}

TEST_F(PanelManagerTest, ShowStepEdges) {
    Build();
    // Showing the current panel again with close: its hide, then its shown event.
    events.clear();
    // A panel that replaces itself is hidden first and shown second, so it ends up active. The
    // other way round it would be current but invisible.
    PanelManager::ShowPanel<StartPanel>(false, true);
    EXPECT_EQ(events, (Lines{"start hide", "start shown"}));
    EXPECT_TRUE(start->gameObject().activeSelf());
    // Without close the old panel stays up underneath.
    PanelManager::ShowPanel(gameplay, false, false);
    EXPECT_TRUE(start->gameObject().activeSelf());
    EXPECT_EQ(Current(), gameplay);
}

TEST_F(PanelManagerTest, WithNoStartingPanelNothingIsCurrentAndNothingIsPushed) {
    canvas = rm::GameObject::Create("Canvas");
    manager = &canvas->AddComponent<PanelManager>();
    gameplay = &AddPanel<GamePlayPanel>("Gameplay");
    pause = &AddPanel<PausePanel>("Pause");
    // No starting panel was set, so this frame hides both panels and shows none.
    Frame();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(PanelManager::IsPanelActive<GamePlayPanel>());
    // Going to the background must cope with there being no current panel.
    manager->OnApplicationPause(true);
    EXPECT_EQ(Current(), nullptr);
    // The call asks for the old panel to be remembered, but there is none, and no empty entry may
    // enter the history.
    PanelManager::ShowPanel<GamePlayPanel>(true, true);
    EXPECT_TRUE(manager->_history.empty());
}

TEST_F(PanelManagerTest, ADerivedPanelCountsAsItsBase) {
    Build(false, true);
    // The lookup by base type has to return the derived panel, since no plain gameplay panel is
    // registered in this scene.
    EXPECT_EQ(PanelManager::GetPanel<GamePlayPanel>(), gameplay);
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    EXPECT_TRUE(PanelManager::IsPanelActive<GamePlayPanel>());
    EXPECT_TRUE(PanelManager::IsPanelActive<DerivedGamePlayPanel>());
}

struct PauseCase {
    const char* name;
    // True makes gameplay the starting panel; false reaches it from the start panel.
    bool startsInPlay;
    bool promptShown;  // the tracking flag before the trip to the background
    float timeScale;
    bool expectPause;
    // The tracking flag expected after the trip, which may differ from the one before it.
    bool expectFlag;
};

class AppPauseTest : public PanelManagerTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(AppPauseTest, BackgroundDuringPlayPausesExceptForTheTrackingPrompt) {
    const PauseCase& c = GetParam();
    // The flag is saved before the scene is built, as it would be from an earlier run.
    rm::PrefsExtensions::SetBool(Data::AppTrackingTransparencyShown, c.promptShown);
    Build(c.startsInPlay);
    if (!c.startsInPlay) PanelManager::ShowPanel<GamePlayPanel>(false, true);
    // The scale is set after gameplay is shown, because showing a panel can change it.
    rm::Time::SetTimeScale(c.timeScale);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(Current() == pause, c.expectPause);
    EXPECT_EQ(rm::PrefsExtensions::GetBool(Data::AppTrackingTransparencyShown), c.expectFlag);
    engine.SetApplicationPaused(false);  // coming back changes nothing
    EXPECT_EQ(Current() == pause, c.expectPause);
}

// The first and third cases differ only in how play was reached. Starting in play with the flag
// unset, the trip is taken for the prompt: nothing pauses and the flag becomes true. Coming from
// the start panel, the same trip pauses and leaves the flag false. The second case has the flag
// already set, so it pauses; in the fourth, time is stopped and nothing happens.
INSTANTIATE_TEST_SUITE_P(Cases, AppPauseTest, ::testing::Values(
    PauseCase{"FreshInstallStartingInPlayIsThePrompt", true, false, 1, false, true},
    PauseCase{"AfterThePromptItPauses", true, true, 1, true, true},
    PauseCase{"StartPanelSceneAlwaysPauses", false, false, 1, true, false},
    PauseCase{"StoppedTimeDoesNotPause", false, false, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelManagerTest, BackgroundOutsidePlayChangesNothing) {
    Build();
    engine.SetApplicationPaused(true);
    EXPECT_EQ(Current(), start);
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    PanelManager::ShowPanel<PausePanel>(true, true);
    engine.SetApplicationPaused(true);
    EXPECT_EQ(Current(), pause);
    // The single entry is gameplay, stored when the pause panel opened. A second pause on top
    // would have added the pause panel itself, and continuing would then lead back to it.
    EXPECT_EQ(manager->_history.size(), 1u);
}

}  // namespace
