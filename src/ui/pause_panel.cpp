/*
 * Stops game time and sound while the pause panel is active and restores them when it goes. Its
 * buttons go through PanelManager, whose history leads back to the panel the pause covered.
 */
#include "ui/pause_panel.h"

#include "foundation/data.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "ui/panel_manager.h"
#include "ui/settings_panel.h"

void PausePanel::Initialize() {
    if (rm::Button* b = tapToContinue.get()) subscriptions_.Add(b->onClick, [this] { TapToContinueButtonClicked(); });
    if (rm::Button* b = settingsButton.get()) subscriptions_.Add(b->onClick, [this] { SettingButtonClicked(); });
}

void PausePanel::OnEnable() {
    rm::Time::SetTimeScale(0);
    rm::AudioListener::SetVolume(0);
}

void PausePanel::OnDisable() {
    // Opening the settings hides this panel first, so time runs at 1 only until
    // SettingsPanel::OnEnable stops it again.
    rm::Time::SetTimeScale(1);
    if (Data::IsSoundEnabled()) rm::AudioListener::SetVolume(1);
}

void PausePanel::TapToContinueButtonClicked() {
    PanelManager::ShowLastPanelOnHistory();
    OnTapToContinuePressed.Raise();
}

void PausePanel::SettingButtonClicked() {
    PanelManager::ShowPanel<SettingsPanel>(true, true);
    OnSettingsButtonPressed.Raise();
}
