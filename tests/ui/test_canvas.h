/*
 * Provides a fixture that puts the process-wide state into a known condition, builds the panels in
 * code and offers short helpers to drive and inspect them. A test may change stored preferences or
 * the recording fields first, then calls Build, which creates the controller and canvas, fills
 * each panel through its own helper and runs one frame. From there it moves with Play or button
 * clicks and looks at Current, ButtonImage, Stored and CoinsInFlight. The panel pointers are null
 * until Build has run, so those helpers, apart from Stored, must come after it.
 */
#pragma once
// A level scene's whole canvas built in code, wired as the shipped canvas is: the game controller,
// the four side panels, pause, settings, the tutorial hint and the recording hand. Tests of the
// panels that meet each other (settings opened from every panel, the counter cut short by the
// pause) share it.

#include <gtest/gtest.h>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/variable_assets.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/remote_variables.h"
#include "support/engine_fixture.h"
#include "ui/game_over_panel.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"
#include "ui/pause_panel.h"
#include "ui/recording_panel.h"
#include "ui/settings_panel.h"
#include "ui/start_panel.h"
#include "ui/tutorial_panel_controller.h"

namespace rm::test {

class CanvasTest : public EngineTest {
protected:
    // The input system joins the engine in the initializer list because the member is a reference
    // and has to be bound there. The body gives tests one starting point: sound and vibration
    // stored as enabled, time running and full volume. A test or derived fixture that needs other
    // stored values sets them after this and before Build.
    CanvasTest() : input(engine.AddSystem<InputSystem>()) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetFloat(Data::Version, Data::kCurrentVersion);  // past the first run
        PlayerPrefs::SetString(Data::Sound, Data::Enabled);
        PlayerPrefs::SetString(Data::Vibration, Data::Enabled);
        AnalyticsSdk::Open("", "");
        RemoteVariables::ResetForNewRun();
        Time::SetTimeScale(1);
        AudioListener::SetVolume(1);
    }
    // Time scale and volume are static, so a test that ends on the pause panel would otherwise
    // leave the next one stopped and muted.
    ~CanvasTest() override {
        AnalyticsSdk::Disable();
        RemoteVariables::ResetForNewRun();
        PlayerPrefs::DeleteAll();
        Time::SetTimeScale(1);
        AudioListener::SetVolume(1);
    }

    GameObject* Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }
    Text& TextUnder(GameObject& parent, const char* name) { return Child(parent, name)->AddComponent<Text>(); }
    // The Image sits on the same object as the Button because ButtonImage looks it up there to
    // read the sprite.
    Button& ButtonUnder(GameObject& parent, const char* name) {
        GameObject* o = Child(parent, name);
        o->AddComponent<Image>();
        return o->AddComponent<Button>();
    }
    // Puts the panel under the canvas and appends it to the manager's list, so canvas and manager
    // must already exist. The list order is the order of the calls in Build.
    template <class T>
    T& AddPanel(const char* name) {
        T& panel = Child(*canvas, name)->AddComponent<T>();
        manager->_panels.push_back(&panel);
        return panel;
    }

    /// Builds the scene and runs its first frame; the start panel shows.
    void Build() {
        // The controller and the gameplay panel are given the same variable, earned, so a value a
        // test writes there is the one both work with.
        GameObject* game = GameObject::Create("Game");
        controller = &game->AddComponent<GameController>();
        controller->sessionCurrency = &earned;
        // Created outside the canvas, so the original is not among the children that CoinsInFlight
        // counts; its name is what identifies the copies.
        coinPicture = GameObject::Create("CoinImage");
        controller->collectableImagePrefab = coinPicture;

        canvas = GameObject::Create("Canvas");
        manager = &canvas->AddComponent<PanelManager>();
        BuildStart();
        BuildGameplay();
        BuildCompleted();
        BuildGameOver();
        pause = &AddPanel<PausePanel>("Pause");
        pause->tapToContinue = &ButtonUnder(pause->gameObject(), "Continue");
        pause->settingsButton = &ButtonUnder(pause->gameObject(), "Settings");
        BuildSettings();
        BuildTutorial();
        BuildRecording();
        // Set before the frame runs, because the manager opens its starting panel during that
        // frame.
        manager->_startingPanel = start;
        Frame();
    }

    void BuildStart() {
        start = &AddPanel<StartPanel>("Start");
        GameObject& o = start->gameObject();
        start->level = Child(o, "Level");
        start->levelText = &TextUnder(*start->level, "Text");
        start->collectable = Child(o, "Money");
        start->collectableText = &TextUnder(*start->collectable, "Text");
        start->startGameButton = &Child(o, "StartArea")->AddComponent<EventTrigger>();
        start->settingsButton = &ButtonUnder(o, "Settings");
        start->activateCollectable = start->activateShowLevelText = start->activateSettingButton = true;
    }

    void BuildGameplay() {
        gameplay = &AddPanel<GamePlayPanel>("Gameplay");
        GameObject& o = gameplay->gameObject();
        gameplay->collectable = Child(o, "Money");
        gameplay->collectableText = &TextUnder(*gameplay->collectable, "Text");
        Child(*gameplay->collectable, "Icon")->transform().SetPosition({500, 900, 0});  // the burst lands here
        gameplay->secondSlider = Child(o, "XPBar");
        xpFill = &Child(*gameplay->secondSlider, "Fill")->AddComponent<Image>();
        gameplay->pauseButton = &ButtonUnder(o, "Pause");
        gameplay->slidePoint = Child(o, "SlidePoint");
        gameplay->collectableCounter = Child(o, "Counter");
        gameplay->collectableCounterImage = &Child(*gameplay->collectableCounter, "Coin")->AddComponent<Image>();
        gameplay->collectableCounterText = &TextUnder(*gameplay->collectableCounter, "Text");
        // The counter begins hidden with a neutral text, so a test can tell a shown or changed
        // counter from its initial state.
        gameplay->collectableCounterText->SetText("+0");
        gameplay->collectableCounter->SetActive(false);
        gameplay->sessionCurrency = &earned;
        gameplay->activateCollectable = gameplay->showPauseButton = true;
    }

    void BuildCompleted() {
        completed = &AddPanel<LevelCompletedPanel>("Completed");
        GameObject& o = completed->gameObject();
        completed->level = Child(o, "Level");
        completed->levelText = &TextUnder(*completed->level, "Text");
        completed->nextLevelButton = &ButtonUnder(o, "Next");
        completed->settingsButton = &ButtonUnder(o, "Settings");
        completed->activateSettingButton = true;
    }

    void BuildGameOver() {
        gameOver = &AddPanel<GameOverPanel>("GameOver");
        GameObject& o = gameOver->gameObject();
        gameOver->level = Child(o, "Level");
        gameOver->levelText = &TextUnder(*gameOver->level, "Text");
        gameOver->collectable = Child(o, "Money");
        gameOver->collectableText = &TextUnder(*gameOver->collectable, "Text");
        gameOver->tapToRestartButton = &ButtonUnder(o, "Restart");
        gameOver->settingsButton = &ButtonUnder(o, "Settings");
        // Both parts begin switched on; a test can clear one flag and show the panel again to see
        // that part disappear.
        gameOver->activateCollectable = gameOver->activateShowLevelText = true;
    }

    void BuildSettings() {
        settings = &AddPanel<SettingsPanel>("Settings");
        GameObject& o = settings->gameObject();
        settings->soundButton = &ButtonUnder(o, "Sound");
        settings->vibrationButton = &ButtonUnder(o, "Vibration");
        settings->closeButton = &ButtonUnder(o, "Close");
        // Sprites are plain names here, which lets a test compare a button's picture with a string
        // such as "sound_off".
        settings->soundOnImage = "sound_on";
        settings->soundOffImage = "sound_off";
        settings->vibrationOnImage = "vibration_on";
        settings->vibrationOffImage = "vibration_off";
    }

    void BuildTutorial() {
        tutorial = &AddPanel<TutorialPanelController>("Tutorial");
        GameObject& o = tutorial->gameObject();
        // This field takes the button's game object, not the Button component as the other panels'
        // fields do.
        tutorial->continueButton = &ButtonUnder(o, "Continue").gameObject();
        tutorial->slideLeftText = Child(o, "SlideLeft");
        tutorial->slideRightText = Child(o, "SlideRight");
    }

    void BuildRecording() {
        recording = &AddPanel<RecordingPanel>("Recording");
        GameObject* hand = Child(recording->gameObject(), "Hand");
        handImage = &hand->AddComponent<Image>();
        // The drawn sprite matches handImage, the resting picture, so a change to "hand_tap" can
        // be noticed.
        handImage->SetSprite("hand");
        recording->imageObject = hand;
        recording->handImage = "hand";
        recording->tapHandImage = "hand_tap";
        recording->showHandAlways = true;
        // Build reads both fixture fields here, so a test that wants other flags or no recording
        // mode sets them before calling it.
        recording->recordingPanelShownPanels = recordingFlags;
        recording->recordingMode = recordingRun;
    }

    // Goes straight to the gameplay panel without a press on the start area.
    void Play() { PanelManager::ShowPanel<GamePlayPanel>(false, true); }
    Panel* Current() const { return manager->_currentPanel.get(); }
    Image* ButtonImage(const Ref<Button>& b) const { return b->GetComponent<Image>(); }
    // A missing key reads as 0, so an empty store and a balance of zero look the same.
    float Stored() const { return PlayerPrefs::GetFloat(Data::TotalCurrency, 0); }
    /// Copies of the coin picture under the gameplay panel (flying coins).
    int CoinsInFlight() const {
        int n = 0;
        // Looks at direct children only. A coin whose destruction has been requested can still be
        // in the list, so it is left out: three copies with one already on its way out count as 2.
        for (const auto& child : gameplay->gameObject().children())
            if (child->name() == coinPicture->name() && !child->IsDestroyRequested()) ++n;
        return n;
    }

    InputSystem& input;
    FloatVariable earned;
    GameController* controller = nullptr;
    GameObject* coinPicture = nullptr;
    GameObject* canvas = nullptr;
    PanelManager* manager = nullptr;
    StartPanel* start = nullptr;
    GamePlayPanel* gameplay = nullptr;
    Image* xpFill = nullptr;
    LevelCompletedPanel* completed = nullptr;
    GameOverPanel* gameOver = nullptr;
    PausePanel* pause = nullptr;
    SettingsPanel* settings = nullptr;
    TutorialPanelController* tutorial = nullptr;
    RecordingPanel* recording = nullptr;
    // The flags are bits joined with |, so a test can name several side panels in one value.
    int recordingFlags = Panel::startPanel | Panel::gamePlayPanel;  // the side panels the hand follows
    bool recordingRun = false;  // the hand is drawn, as in a run started for a recording
    Image* handImage = nullptr;
};

}  // namespace rm::test
