#pragma once
// GamePlayPanel: the panel that is current while a level is played. Its being current is the
// in-play state: the magnet and the character move only then, and only then can a level end.
// It shows the money counter (stored money plus what the running level earned), the level number,
// the level slider, retry and pause, the XP bar in gun control and the level-end power.

#include <string>

#include "foundation/variable_assets.h"
#include "platform/core/event.h"
#include "platform/math/math.h"
#include "ui/panel.h"

namespace rm {
class Button;
class FloatingJoystick;
class Image;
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
    // The fly-to-HUD points.
    rm::Ref<rm::GameObject> slidePoint;          // where single coin pictures fly to
    rm::Ref<rm::GameObject> collectableCounter;  // the stacking "+N" group, inactive when idle
    rm::Ref<rm::Text> collectableCounterText;    // "+" and a number
    rm::Ref<rm::Image> collectableCounterImage;  // where the six burst coins start

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowSlider();
    void CloseSlider();
    /// Shows how many times faster than SLOWEST the level-end magnet pulls with a pause of
    /// AMOUNT seconds between two bullets ("MAGNET PULL x1.7").
    void ShowLevelEndPowerText(float amount, float slowest);
    void AdjustLevelSlider();
    void AdjustLevelText();
    /// Shows the floating joystick (the arcade-idle character asks for it).
    void ActivateIdleJoystick();

    /// The power figure as shown: single precision, in the default number form.
    static std::string LevelEndPowerText(float amount, float slowest);

    // Fly-to-HUD (gameplay_panel_hud.cpp).
    /// A coin picture flies from the world point to slidePoint; the caller credits the money.
    void SlideCollectableImageOnScreen(const rm::Vec3& collectablePosition,
                                       const rm::Ref<rm::GameObject>& collectableImagePrefab, float time);
    /// An XP picture flies to the XP bar and adds one XP when it arrives.
    void SlideXPImageOnScreen(const rm::Vec3& collectPosition, const rm::Ref<rm::GameObject>& collectableImagePrefab,
                              float bulletMovementTime);
    /// Moves the XP bar to FILLAMOUNT; a smaller value than shown means the bar wrapped.
    void SetXPSlider(float fillAmount);
    /// Adds AMOUNT to the "+N" counter; TIME after the last one the sum bursts into the money.
    void StackCollectableOnUI(const rm::Ref<rm::GameObject>& collectableImagePrefab, float amount, float time,
                              bool SaveCollectable);
    /// The sum the "+N" counter shows and has not credited yet.
    float counterSum() const { return counterSum_; }

private:
    rm::Routine CounterRoutine(rm::Ref<rm::GameObject> picture, float time);
    /// Takes the shown sum off the counter and resets it to a hidden "+0"; returns the sum.
    float TakeCounterSum();
    /// A counter cut short (the panel hidden or unloaded) credits what it shows at once.
    void CreditInterruptedCounter();
    rm::GameObject* PlacePicture(const rm::GameObject& picture, const rm::Vec3& screenPoint, float scale);
    rm::RoutineHandle counterRoutine_;
    float counterSum_ = 0;        // shown on the counter, not credited yet
    bool counterSaves_ = true;    // the last collection's SaveCollectable
    unsigned counterStamp_ = 0;   // bumped by every collection and every credit

    void RetryButtonClicked();
    void PauseButtonClicked();
    void SetCollectableText();
    void AdjustCollectable();
    void AdjustRetryButton();
    void AdjustPauseButton();
};
