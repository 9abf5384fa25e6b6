/*
 * Sets up a level's controller and carries the level from its start to completion, failure,
 * restart or the next scene. Awake connects the panels' events to the methods here, so the
 * player's button presses come back as LoadNextLevel or RestartGame. Completion either shows a
 * panel and waits for such a press, or counts the level up and lets play go on, depending on
 * passLevel. The stored level number links the scenes, while session money is cleared before each
 * load.
 */
#include "flow/game_controller.h"

#include <array>
#include <string>

#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "foundation/pitch_audio_event.h"
#include "foundation/quorl.h"
#include "foundation/quorl_extensions.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/application.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/haptics.h"
#include "services/event_controller.h"
#include "services/level_scene.h"
#include "ui/game_over_panel.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/level_slider_controller.h"
#include "ui/panel_manager.h"
#include "ui/tutorial_panel_controller.h"

using rm::PlayerPrefs;
using rm::SceneManager;

void GameController::Awake() {
    // The base class runs first, because IsDuplicate is asked straight after it.
    Singleton<GameController>::Awake();
    if (IsDuplicate()) return;  // on its way out: it must not subscribe to anything

    subscriptions_.Add(LevelCompletedPanel::OnNextLevelButtonPressed, [this] { LoadNextLevel(); });
    subscriptions_.Add(PanelManager::OnPanelsInitialized, [this] { ResetCollectable(); });
    subscriptions_.Add(GamePlayPanel::OnLevelRestart, [this] { RestartGame(); });
    subscriptions_.Add(GameOverPanel::OnRestartButtonPressed, [this] { RestartGame(); });

    rm::Input::SetMultiTouchEnabled(false);
    rm::Application::SetTargetFrameRate(60);
    ApplySettings();
    rm::Haptics::Initialize();
    QuorlSDK::Quorl::SetRoutineHost(this);  // the repeating vibration runs on the level's controller
    PitchAudioEvent::levelHost = this;      // and so does a climbing sound's fall back
    EventController::CheckVornik();
    const std::array<rm::Ref<UpgradeVariable>, 3> upgrades{fireRateVariable, rangeVariable, capacityVariable};
    Data::InitializePreferences(upgrades, totalCurrency);

    // The bonuses of a run start from nothing, before Start works out the game variables.
    additionalXP = 0;
    additionalFireRate = 0;
    additionalRange = 0;
    additionalCapacity = 0;
}

// The first frame reads the stored upgrade levels and puts the level into magnet control.
void GameController::Start() { SetGameVariables(); }

// Sound is switched through the listener's volume, so one call covers it without touching single
// sources.
void GameController::ApplySettings() {
    rm::AudioListener::SetVolume(Data::IsSoundEnabled() ? 1.f : 0.f);
}

// With passLevel set, the stored level is not written here; otherwise it goes up by one and no
// scene is loaded.
void GameController::LevelCompleted() {
    if (!PanelManager::IsPanelActive<GamePlayPanel>()) return;  // a second completion
    if (passLevel) {
        QuorlExtensions::QX_PlaySound(levelEnd.get());
        OnLevelCompleted.Raise();
        // A static value, which would otherwise carry over into the next scene.
        LevelSliderController::value = 0;
        PanelManager::ShowPanel<LevelCompletedPanel>(false, true);
        return;
    }
    // With level 3 stored, this reports 3 as completed and 4 as started, then stores 4.
    OnLevelCompletedSameScene.Raise();
    const int level = Data::StoredLevel(Data::Level);
    EventController::SendLevelCompletedEvent(level);
    EventController::SendLevelStartedEvent(level + 1);
    PlayerPrefs::SetInt(Data::Level, level + 1);
    PlayerPrefs::Save();
}

void GameController::CompleteLevelAfter(float seconds) { StartRoutine(CompleteLevelRoutine(seconds)); }

// LevelCompleted returns without effect unless the gameplay panel is active, so a call made during
// a pause would be lost. Hence the check on every frame once the time is up.
rm::Routine GameController::CompleteLevelRoutine(float seconds) {
    co_await rm::WaitForSeconds(seconds);
    while (!PanelManager::IsPanelActive<GamePlayPanel>()) co_await rm::NextFrame();
    LevelCompleted();
}

// The stored level stays as it is, so a restart plays the same level again.
void GameController::GameOver() {
    OnGameOver.Raise();
    EventController::SendLevelFailedEvent(Data::StoredLevel(Data::Level));
    LevelSliderController::value = 0;
    PanelManager::ShowPanel<GameOverPanel>(false, true);
}

void GameController::LoadNextLevel() {
    if (FloatVariable* money = sessionCurrency.get()) money->Value = 0;
    if (!passLevel) {
        SceneManager::LoadScene(SceneManager::GetActiveScene().name());
        return;
    }
    const int sceneCount = SceneManager::sceneCountInBuildSettings();
    const int level = Data::StoredLevel(Data::Level);
    const int number = LevelSceneNumber(level, sceneCount);
    // Used for the log text only. With 7 scenes, levels 5 and 10 give "Check 1"; the count test
    // comes first and keeps the remainder from dividing by zero.
    const bool wrapped = sceneCount > 2 && level % (sceneCount - 2) == 0;
    QuorlExtensions::QX_Print(std::string(wrapped ? "Check 1" : "Check 2") + ": Real Level - " +
                              std::to_string(number) + " , Scene Count - " + std::to_string(sceneCount));
    SceneManager::LoadScene(LevelSceneName(number));
}

void GameController::RestartGame() {
    if (FloatVariable* money = sessionCurrency.get()) money->Value = 0;
    SceneManager::LoadScene(SceneManager::GetActiveScene().name());
}

void GameController::ResetCollectable() {
    if (FloatVariable* money = sessionCurrency.get()) money->Value = 0;
}

void GameController::ShowTutorialPanel(const std::string& panelText) {
    if (PlayerPrefs::GetInt(Data::TutorialPlayed, 0) != 0) return;
    // Each hint asks for one hand-over: to the gun (slide left) or back to the magnet (slide
    // right). One the player has already made would only slow the game down for nothing; a
    // right-hand hint passed that way still ends the tutorial, as showing it would have.
    const bool asksForTheGun = panelText == "SlideLeft";
    // Shown only when the hint fits the current mode: "SlideLeft" under magnet control, any other
    // text under gun control.
    if (asksForTheGun != isMagnetControlling) {
        if (!asksForTheGun) PlayerPrefs::SetInt(Data::TutorialPlayed, 1);
        return;
    }
    if (auto* tutorial = PanelManager::GetPanel<TutorialPanelController>()) tutorial->ShowPanel(panelText);
}

void GameController::OpenInstagramPage() { rm::Application::OpenURL(Data::QuorlURL); }
