#pragma once
// PausePanel: over a paused game (the pause button, or the app sent to the background in play).
// While it shows, game time stands still and the game is silent.

#include "platform/core/event.h"
#include "ui/panel.h"

namespace rm {
class Button;
}

class PausePanel : public Panel {
    RM_COMPONENT(PausePanel)
public:
    inline static rm::Event<> OnTapToContinuePressed;
    inline static rm::Event<> OnSettingsButtonPressed;

    rm::Ref<rm::Button> tapToContinue;
    rm::Ref<rm::Button> settingsButton;

    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TapToContinueButtonClicked();
    void SettingButtonClicked();
};
