#pragma once
// GameOverPanel: shown when a level is lost; restart plays the same level again, without the
// money the lost run earned.

#include "platform/core/event.h"
#include "ui/panel.h"

namespace rm {
class Button;
class Text;
}  // namespace rm

class GameOverPanel : public Panel {
    RM_COMPONENT(GameOverPanel)
public:
    // The lower-case names are the ones other code and content know.
    inline static rm::Event<> onGameOverPanelShown;
    inline static rm::Event<> onGameOverPanelHide;
    inline static rm::Event<> OnRestartButtonPressed;
    inline static rm::Event<> onSettingsButtonPressed;

    rm::Ref<rm::GameObject> level;
    rm::Ref<rm::Text> levelText;
    rm::Ref<rm::Button> tapToRestartButton;
    rm::Ref<rm::Button> settingsButton;
    rm::Ref<rm::GameObject> collectable;
    rm::Ref<rm::Text> collectableText;
    bool activateCollectable = false;
    bool activateShowLevelText = false;

    void Initialize() override;
    void Show() override;
    void Hide() override;

private:
    void TapToRestartButtonClicked();
    void SettingButtonClicked();
    void AdjustCollectable();
    void AdjustLevelText();
};
