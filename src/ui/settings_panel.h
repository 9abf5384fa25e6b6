#pragma once
// SettingsPanel: the sound and vibration switches and a way back. The game stands still while it
// shows. Each switch is stored and saved at once; sound is applied at once too.

#include <string>

#include "platform/core/event.h"
#include "ui/panel.h"

namespace rm {
class Button;
}

class SettingsPanel : public Panel {
    RM_COMPONENT(SettingsPanel)
public:
    inline static rm::Event<> OnSoundButtonPressed;
    inline static rm::Event<> OnVibrationButtonPressed;
    inline static rm::Event<> OnCloseButtonPressed;

    rm::Ref<rm::Button> soundButton;
    rm::Ref<rm::Button> vibrationButton;
    rm::Ref<rm::Button> closeButton;
    std::string soundOnImage, soundOffImage;
    std::string vibrationOnImage, vibrationOffImage;

    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;

    void SoundToggle();
    void VibrationToggle();

private:
    void SoundButtonClicked();
    void VibrationButtonClicked();
    void CloseButtonClicked();
    void SetToggleButtons();
};
