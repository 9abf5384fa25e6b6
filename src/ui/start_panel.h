#pragma once
// StartPanel: what a level scene shows first: the level number, the money, the settings and the
// developer page. The first touch on the start area starts the level: it reacts when the finger
// goes down, not when it lifts.

#include "platform/core/event.h"
#include "ui/panel.h"

namespace rm {
class Button;
class EventTrigger;
class Text;
}  // namespace rm

class StartPanel : public Panel {
    RM_COMPONENT(StartPanel)
public:
    inline static rm::Event<> OnStartPanelShown;
    inline static rm::Event<> OnStartPanelHide;
    inline static rm::Event<> OnLevelStarted;
    inline static rm::Event<> OnSettingsButtonPressed;

    // Editor-set.
    rm::Ref<rm::GameObject> level;
    rm::Ref<rm::Text> levelText;
    rm::Ref<rm::EventTrigger> startGameButton;
    rm::Ref<rm::Button> settingsButton;
    rm::Ref<rm::GameObject> collectable;
    rm::Ref<rm::Text> collectableText;
    rm::Ref<rm::Button> developerPage;
    rm::Ref<rm::GameObject> variableManager;
    rm::Ref<rm::GameObject> xpSlider;  // its first child carries the fill image
    bool activateCollectable = false;
    bool activateSettingButton = false;
    bool activateShowLevelText = false;
    bool activateDeveloperPage = false;

    double ignorePressesUntil = -1e9;  // run-time: real time until which a press is no start

    void Initialize() override;
    void Show() override;
    void Hide() override;

    /// Moves the XP bar to FILLAMOUNT (0..1); a smaller value than shown means the bar wrapped.
    void SetXPSlider(float fillAmount);

private:
    void StartGameButtonClicked();
    void SettingButtonClicked();
    void ActivateDeveloperPage();
    void AdjustCollectable();
    void AdjustSettingButton();
    void AdjustLevelText();
    void AdjustDeveloperPage();
    void SetCollectableText();
};
