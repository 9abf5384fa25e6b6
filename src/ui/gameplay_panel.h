#pragma once
// GamePlayPanel: the panel that is current while a level is played. Its being current is the
// in-play state: the magnet and the character move only then, and only then can a level end.
// It shows the money counter (stored money plus what the running level earned), the level number,
// the level slider, retry and pause, the XP bar in gun control and the level-end power.

#include <string>

#include "foundation/variable_assets.h"
#include "platform/core/event.h"
#include "ui/panel.h"

namespace rm {
class Button;
class FloatingJoystick;
class Text;
}  // namespace rm

class GamePlayPanel : public Panel {
    RM_COMPONENT(GamePlayPanel)
public:
    inline static rm::Event<> OnGamePlayPanelShown;
    inline static rm::Event<> OnGamePlayPanelHide;
    inline static rm::Event<> OnLevelRestart;
    inline static rm::Event<> OnPauseButtonPressed;

    // Editor-set.
    rm::Ref<rm::Button> retryButton;
    rm::Ref<rm::Button> pauseButton;
    rm::Ref<rm::GameObject> levelSlider;
    rm::Ref<rm::GameObject> levelTextObject;
    rm::Ref<rm::GameObject> levelEndPowerText;  // its first child carries the text
    rm::Ref<rm::Text> levelText;
    rm::Ref<rm::GameObject> collectable;
    rm::Ref<rm::GameObject> economyButton;
    rm::Ref<rm::Text> collectableText;
    rm::Ref<rm::FloatingJoystick> idleJoystick;
    rm::Ref<FloatVariable> sessionCurrency;
    rm::Ref<rm::GameObject> secondSlider;  // the XP bar; its first child carries the fill image
    bool openLevelSlider = false;
    bool openLevelText = false;
    bool showRetryButton = false;
    bool showPauseButton = false;
    bool activateCollectable = false;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ShowSlider();
    void CloseSlider();
    /// Shows "Power " and 95 - 1000 x AMOUNT (the level-end magnet's pause in seconds).
    void ShowLevelEndPowerText(float amount);
    void AdjustLevelSlider();
    void AdjustLevelText();

    /// The power figure as shown: single precision, in the default number form.
    static std::string LevelEndPowerText(float amount);

private:
    void RetryButtonClicked();
    void PauseButtonClicked();
    void ActivateIdleJoystick();
    void SetCollectableText();
    void AdjustCollectable();
    void AdjustRetryButton();
    void AdjustPauseButton();
};
