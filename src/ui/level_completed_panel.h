#pragma once
// LevelCompletedPanel: shown when a level is finished and the game moves on to another scene.
// Its next-level button is when the level counts as done: the event goes out, the stored level
// and money advance, the store is saved, and the game controller opens the next scene.
// An unlock bar fills a little each level and unlocks the next picture every third level.

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "ui/panel.h"

namespace rm {
class Button;
class Text;
}  // namespace rm

class LevelCompletedPanel : public Panel {
    RM_COMPONENT(LevelCompletedPanel)
public:
    inline static rm::Event<> OnLevelCompletedPanelShown;
    inline static rm::Event<> OnLevelCompletedPanelHide;
    inline static rm::Event<> OnNextLevelButtonPressed;
    inline static rm::Event<> OnSettingsButtonPressed;
    /// Real time (unscaled seconds) of the last next-level press; the next scene's start panel
    /// takes a press that follows it at once for the rest of a double click.
    inline static double nextLevelPressTime = -1e9;
    /// The longest gap between the two presses of a double click, seconds.
    static constexpr double kDoubleClickTime = 0.5;

    rm::Ref<rm::GameObject> level;
    rm::Ref<rm::Text> levelText;
    rm::Ref<rm::Button> nextLevelButton;
    rm::Ref<rm::Button> settingsButton;
    /// The unlock bar: its first child carries the fill image, whose first child the percentage.
    rm::Ref<rm::GameObject> progressSlider;
    std::vector<std::string> progressSliderImages;  // sprite names, in unlock order
    rm::Ref<rm::Text> lookText;  // names the look the ring unlocks: next, or new at 100 %
    bool openLevelEndProgressSlider = false;
    rm::Ref<rm::GameObject> collectable;
    rm::Ref<rm::Text> collectableText;
    bool activateCollectable = false;
    bool activateSettingButton = false;
    bool activateShowLevelText = false;

    // Run-time: the level whose unlock step has run in this scene, and the picture it showed. The
    // panel shows again when the settings close; the unlock must count only once per level.
    int progressCountedLevel = 0;
    int progressPicture = 0;
    bool nextLevelPressed = false;  // since the last show: a second press must not skip a level

    void Initialize() override;
    void Show() override;
    void Hide() override;

    /// The unlock step, PERLEVEL levels per picture.
    void FillProgressSlider(float perLevel);

private:
    void NextLevelButtonPressed();
    void SettingsButtonClicked();
    rm::Routine FillImage(float targetFill);
    void AdjustCollectable();
    void AdjustLevelText();
    void AdjustSettingButton();
    void SetCollectableText();
};
