/*
 * Flips the stored sound and vibration settings and redraws the buttons to match. Each toggle
 * decides from the stored value rather than from the picture, and OnEnable redraws both pictures
 * from the same store, so the buttons open on what is stored. Game time is stopped from OnEnable
 * to OnDisable.
 */
#include "ui/settings_panel.h"

#include "foundation/data.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/panel_manager.h"

using rm::PlayerPrefs;

namespace {
void ShowPicture(const rm::Ref<rm::Button>& button, const std::string& sprite) {
    if (rm::Button* b = button.get())
        if (auto* image = b->GetComponent<rm::Image>()) image->SetSprite(sprite);
}
// Only the stored Data::Disabled value means off; any other string counts as on.
bool IsDisabled(const std::string& key) { return PlayerPrefs::GetString(key) == Data::Disabled; }
}  // namespace

void SettingsPanel::Initialize() {
    if (rm::Button* b = soundButton.get()) subscriptions_.Add(b->onClick, [this] { SoundButtonClicked(); });
    if (rm::Button* b = vibrationButton.get()) subscriptions_.Add(b->onClick, [this] { VibrationButtonClicked(); });
    if (rm::Button* b = closeButton.get()) subscriptions_.Add(b->onClick, [this] { CloseButtonClicked(); });
}

void SettingsPanel::OnEnable() {
    rm::Time::SetTimeScale(0);
    SetToggleButtons();
}

// On the way back to the pause panel, ShowStep hides this panel before it shows that one, so the
// pause stops time again after this line. The other order would leave the paused game running.
void SettingsPanel::OnDisable() { rm::Time::SetTimeScale(1); }

void SettingsPanel::SetToggleButtons() {
    ShowPicture(soundButton, Data::IsSoundEnabled() ? soundOnImage : soundOffImage);
    ShowPicture(vibrationButton, IsDisabled(Data::Vibration) ? vibrationOffImage : vibrationOnImage);
}

void SettingsPanel::SoundToggle() {
    if (!Data::IsSoundEnabled()) {
        PlayerPrefs::SetString(Data::Sound, Data::Enabled);
        ShowPicture(soundButton, soundOnImage);
        // If the pause panel comes back next, its OnEnable sets the volume to 0 again.
        rm::AudioListener::SetVolume(1);
    } else {
        PlayerPrefs::SetString(Data::Sound, Data::Disabled);
        ShowPicture(soundButton, soundOffImage);
        rm::AudioListener::SetVolume(0);
    }
    PlayerPrefs::Save();
}

void SettingsPanel::VibrationToggle() {
    if (IsDisabled(Data::Vibration)) {
        PlayerPrefs::SetString(Data::Vibration, Data::Enabled);
        ShowPicture(vibrationButton, vibrationOnImage);
    } else {
        PlayerPrefs::SetString(Data::Vibration, Data::Disabled);
        ShowPicture(vibrationButton, vibrationOffImage);
    }
    PlayerPrefs::Save();
}

void SettingsPanel::SoundButtonClicked() {
    SoundToggle();
    OnSoundButtonPressed.Raise();
}

void SettingsPanel::VibrationButtonClicked() {
    VibrationToggle();
    OnVibrationButtonPressed.Raise();
}

void SettingsPanel::CloseButtonClicked() {
    // The back step runs first, so listeners to the close event find it already done.
    PanelManager::ShowLastPanelOnHistory();
    OnCloseButtonPressed.Raise();
}
