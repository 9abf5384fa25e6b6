// Pause, settings and game over: the panels the player steps through and back, with the sound,
// the vibration and the time scale they set.

#include <string>

#include "flow/game_controller.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "ui/level_slider_controller.h"
#include "ui/test_canvas.h"

namespace {

using rm::AudioListener;
using rm::PlayerPrefs;
using rm::Time;

class PauseSettingsTest : public rm::test::CanvasTest {};

// Pausing mutes and stops the game; continuing brings the volume back only when sound is on,
// including when it was switched in the settings opened from the pause. The level starts at the
// volume the pause gives back: both read the setting one way (a missing or unknown value is on).
struct PausePanelCase {
    const char* name;
    const char* stored;  // null: no key
    bool toggleInSettings;
    float volumeAfterToggle;  // in the settings, at once
    float volumeAfterContinue;
    const char* storedAfter;
};
void PrintTo(const PausePanelCase& c, std::ostream* os) { *os << c.name; }

class PauseTest : public PauseSettingsTest, public ::testing::WithParamInterface<PausePanelCase> {};

TEST_P(PauseTest, MutesWhileShownAndRestoresTheVolumeOnlyWhenSoundIsEnabled) {
    const PausePanelCase& c = GetParam();
    if (c.stored) PlayerPrefs::SetString(Data::Sound, c.stored);
    else PlayerPrefs::DeleteKey(Data::Sound);
    Build();
    EXPECT_EQ(AudioListener::volume(), c.stored && std::string(c.stored) == Data::Disabled ? 0.f : 1.f);
    Play();
    int gameplayShown = 0;
    rm::Subscriptions listening;
    listening.Add(GamePlayPanel::OnGamePlayPanelShown, [&] { ++gameplayShown; });

    gameplay->pauseButton->Click();
    EXPECT_EQ(Current(), pause);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(AudioListener::volume(), 0.f);
    if (c.toggleInSettings) {
        pause->settingsButton->Click();
        EXPECT_EQ(Current(), settings);
        EXPECT_EQ(Time::timeScale(), 0.f);
        settings->soundButton->Click();
        EXPECT_EQ(AudioListener::volume(), c.volumeAfterToggle);
        settings->closeButton->Click();
        EXPECT_EQ(Current(), pause);
        EXPECT_EQ(Time::timeScale(), 0.f);
        EXPECT_EQ(AudioListener::volume(), 0.f);  // the pause mutes again
    }
    pause->tapToContinue->Click();
    listening.Reset();
    EXPECT_EQ(Current(), gameplay);
    EXPECT_EQ(gameplayShown, 1);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(AudioListener::volume(), c.volumeAfterContinue);
    EXPECT_EQ(PlayerPrefs::GetString(Data::Sound), c.storedAfter);
    EXPECT_TRUE(manager->_history.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseTest, ::testing::Values(
    PausePanelCase{"SoundOn", "Enabled", false, 0, 1, "Enabled"},
    PausePanelCase{"SoundOff", "Disabled", false, 0, 0, "Disabled"},
    PausePanelCase{"SoundNeverStored", nullptr, false, 0, 1, ""},
    PausePanelCase{"SoundStoredAsAnythingElse", "On", false, 0, 1, "On"},
    PausePanelCase{"SwitchedOffInTheSettingsWhenNeverStored", nullptr, true, 0, 0, "Disabled"},
    PausePanelCase{"SwitchedOffInTheSettings", "Enabled", true, 0, 0, "Disabled"},
    PausePanelCase{"SwitchedOnInTheSettings", "Disabled", true, 1, 1, "Enabled"}),
    [](const auto& info) { return std::string(info.param.name); });

// The settings open from each panel that has a settings button and go back to it, with the game
// standing still meanwhile; each switch is stored, shown and (sound) applied at once.
enum class From { Start, Pause, LevelCompleted, GameOver };
struct SettingsCase {
    const char* name;
    From from;
};
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class SettingsTest : public PauseSettingsTest, public ::testing::WithParamInterface<SettingsCase> {
protected:
    /// Shows the panel the settings are opened from; returns it and its settings button.
    std::pair<Panel*, rm::Button*> Open(From from) {
        switch (from) {
            case From::Start: return {start, start->settingsButton.get()};
            case From::Pause:
                Play();
                gameplay->pauseButton->Click();
                return {pause, pause->settingsButton.get()};
            case From::LevelCompleted:
                PanelManager::ShowPanel<LevelCompletedPanel>(false, true);
                return {completed, completed->settingsButton.get()};
            case From::GameOver:
                PanelManager::ShowPanel<GameOverPanel>(false, true);
                return {gameOver, gameOver->settingsButton.get()};
        }
        return {nullptr, nullptr};
    }
};

TEST_P(SettingsTest, ReturnsToThePanelItWasOpenedFromWithTheSwitchesStoredAndApplied) {
    Build();
    auto [origin, button] = Open(GetParam().from);
    ASSERT_EQ(Current(), origin);
    const std::size_t below = manager->_history.size();
    button->Click();
    EXPECT_EQ(Current(), settings);
    EXPECT_FALSE(origin->gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(ButtonImage(settings->soundButton)->sprite(), "sound_on");
    EXPECT_EQ(ButtonImage(settings->vibrationButton)->sprite(), "vibration_on");

    settings->soundButton->Click();
    settings->vibrationButton->Click();
    EXPECT_EQ(PlayerPrefs::GetString(Data::Sound), Data::Disabled);
    EXPECT_EQ(PlayerPrefs::GetString(Data::Vibration), Data::Disabled);
    EXPECT_EQ(AudioListener::volume(), 0.f);
    EXPECT_EQ(ButtonImage(settings->soundButton)->sprite(), "sound_off");
    EXPECT_EQ(ButtonImage(settings->vibrationButton)->sprite(), "vibration_off");

    settings->closeButton->Click();
    EXPECT_EQ(Current(), origin);
    EXPECT_TRUE(origin->gameObject().activeSelf());
    EXPECT_FALSE(settings->gameObject().activeSelf());
    EXPECT_EQ(manager->_history.size(), below);
    // Back on a panel the game runs under, time goes on; over the pause it stands still.
    EXPECT_EQ(Time::timeScale(), GetParam().from == From::Pause ? 0.f : 1.f);

    // Opened again, the panel shows what is stored.
    button->Click();
    EXPECT_EQ(ButtonImage(settings->soundButton)->sprite(), "sound_off");
    EXPECT_EQ(ButtonImage(settings->vibrationButton)->sprite(), "vibration_off");
    settings->soundButton->Click();
    EXPECT_EQ(PlayerPrefs::GetString(Data::Sound), Data::Enabled);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_EQ(ButtonImage(settings->soundButton)->sprite(), "sound_on");
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsTest, ::testing::Values(
    SettingsCase{"Start", From::Start}, SettingsCase{"Pause", From::Pause},
    SettingsCase{"LevelCompleted", From::LevelCompleted}, SettingsCase{"GameOver", From::GameOver}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseSettingsTest, AMissingSettingCountsAsOnAndItsFirstPressSwitchesItOff) {
    Build();
    PlayerPrefs::DeleteKey(Data::Sound);
    PlayerPrefs::DeleteKey(Data::Vibration);
    start->settingsButton->Click();
    EXPECT_EQ(ButtonImage(settings->soundButton)->sprite(), "sound_on");
    EXPECT_EQ(ButtonImage(settings->vibrationButton)->sprite(), "vibration_on");
    settings->soundButton->Click();
    settings->vibrationButton->Click();
    EXPECT_EQ(PlayerPrefs::GetString(Data::Sound), Data::Disabled);
    EXPECT_EQ(PlayerPrefs::GetString(Data::Vibration), Data::Disabled);
    EXPECT_EQ(AudioListener::volume(), 0.f);
}

// A level that completes a while after its end (a run's stop, a target reached) waits for the
// player to come back from a pause or the settings, and then completes once.
TEST_F(PauseSettingsTest, ALevelCompletingWhilePausedWaitsForPlayToComeBack) {
    Build();
    controller->passLevel = true;
    Play();
    int completions = 0;
    rm::Subscriptions listening;
    listening.Add(GameController::OnLevelCompleted, [&] { ++completions; });
    controller->CompleteLevelAfter(1);
    Frames(30);
    gameplay->pauseButton->Click();
    Frames(180);
    pause->settingsButton->Click();
    Frames(60);
    settings->closeButton->Click();
    Frames(60);
    EXPECT_EQ(Current(), pause);
    EXPECT_EQ(completions, 0);
    pause->tapToContinue->Click();
    Frames(90);
    EXPECT_EQ(Current(), completed);
    EXPECT_EQ(completions, 1);
    listening.Reset();
}

class GameOverTest : public PauseSettingsTest {
protected:
    GameOverTest() {
        PlayerPrefs::SetInt(Data::Level, 7);
        PlayerPrefs::SetFloat(Data::TotalCurrency, 1500);
    }
};

TEST_F(GameOverTest, ShowsTheLevelAndThePlainStoredMoney) {
    Build();
    EXPECT_EQ(start->collectableText->text(), "1.5K");
    PanelManager::ShowPanel<GameOverPanel>(false, true);
    EXPECT_EQ(gameOver->levelText->text(), "Level 7");
    EXPECT_EQ(gameOver->collectableText->text(), "1500");
    EXPECT_TRUE(gameOver->level->activeSelf());
    EXPECT_TRUE(gameOver->collectable->activeSelf());

    PlayerPrefs::SetFloat(Data::TotalCurrency, 12.5f);
    gameOver->activateShowLevelText = false;
    PanelManager::ShowPanel<GameOverPanel>(false, true);
    EXPECT_EQ(gameOver->collectableText->text(), "12.5");
    EXPECT_FALSE(gameOver->level->activeSelf());
    gameOver->activateCollectable = false;
    PanelManager::ShowPanel<GameOverPanel>(false, true);
    EXPECT_FALSE(gameOver->collectable->activeSelf());
}

TEST_F(GameOverTest, ALostLevelShowsThePanelWithoutAWayBackAndReportsTheFailure) {
    Build();
    Play();
    LevelSliderController::value = 3;
    int lost = 0, shown = 0;
    rm::Subscriptions listening;
    listening.Add(GameController::OnGameOver, [&] { ++lost; });
    listening.Add(GameOverPanel::onGameOverPanelShown, [&] { ++shown; });
    controller->GameOver();
    listening.Reset();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Current(), gameOver);
    EXPECT_FALSE(gameplay->gameObject().activeSelf());
    EXPECT_TRUE(manager->_history.empty());
    EXPECT_EQ(LevelSliderController::value, 0.f);
    EXPECT_TRUE(log.Contains("Vornik Level Failed Event: Level7"));
}

TEST_F(GameOverTest, RestartPlaysTheSameLevelAgainWithoutTheLostLevelsMoney) {
    // The test's scene, reloaded by its name.
    const std::string name = scene().name();
    rm::SceneManager::SetBuild({{name, [](rm::Scene& s, std::string&) {
                                     s.CreateObject("Reloaded");
                                     return true;
                                 }}});
    Build();
    Play();
    earned.Value = 9;
    controller->GameOver();
    gameOver->tapToRestartButton->Click();
    EXPECT_EQ(earned.Value, 0.f);
    Frame();
    EXPECT_EQ(scene().name(), name);
    EXPECT_NE(rm::GameObject::Find("Reloaded"), nullptr);
    EXPECT_EQ(rm::GameObject::Find("Canvas"), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt(Data::Level, 1), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat(Data::TotalCurrency, 0), 1500.f);
}

}  // namespace
