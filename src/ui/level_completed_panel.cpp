/*
 * Runs the end-of-level screen: it shows progress towards the next look, the money and the level
 * number, and commits the result when the player moves on. Closing the settings runs Show again,
 * so the unlock step remembers the level it has counted. This panel writes level and money only on
 * the next-level press, so until then the stored level is still the one just finished. That press
 * also leaves its time in a static, which StartPanel::Show reads to drop the rest of a double
 * click.
 */
#include "ui/level_completed_panel.h"

#include <cmath>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/quorl_extensions.h"
#include "look/character_looks.h"
#include "look/character_outfit.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/player_controller.h"
#include "services/event_controller.h"
#include "ui/panel_manager.h"
#include "ui/settings_panel.h"

using rm::PlayerPrefs;

namespace {
rm::Image* FillImageOf(rm::GameObject* bar) {
    rm::GameObject* fill = bar ? bar->GetChild(0) : nullptr;
    return fill ? fill->GetComponent<rm::Image>() : nullptr;
}
rm::Text* PercentTextOf(rm::GameObject* bar) {
    rm::GameObject* fill = bar ? bar->GetChild(0) : nullptr;
    rm::GameObject* label = fill ? fill->GetChild(0) : nullptr;
    return label ? label->GetComponent<rm::Text>() : nullptr;
}
}  // namespace

void LevelCompletedPanel::Initialize() {
    // A purchase on the upgrade panel beside this one changes the stored money shown here.
    subscriptions_.Add(GameController::OnTotalMoneyChanged, [this] {
        if (activateCollectable) SetCollectableText();
    });
    if (rm::Button* b = settingsButton.get()) subscriptions_.Add(b->onClick, [this] { SettingsButtonClicked(); });
    if (rm::Button* b = nextLevelButton.get()) subscriptions_.Add(b->onClick, [this] { NextLevelButtonPressed(); });
}

void LevelCompletedPanel::Show() {
    Panel::Show();
    nextLevelPressed = false;
    if (openLevelEndProgressSlider) FillProgressSlider(3);
    else if (rm::GameObject* bar = progressSlider.get()) bar->SetActive(false);
    OnLevelCompletedPanelShown.Raise();
    AdjustCollectable();
    AdjustLevelText();
    AdjustSettingButton();
}

void LevelCompletedPanel::Hide() {
    Panel::Hide();
    OnLevelCompletedPanelHide.Raise();
}

void LevelCompletedPanel::FillProgressSlider(float perLevel) {
    const int storedLevel = Data::StoredLevel(Data::Level);
    // Shown again for the same level (back from the settings): the same picture, counted once.
    const bool counted = progressCountedLevel == storedLevel;
    // After an unlock the stored index is already one higher, so a repeat show must use the
    // remembered one: level 3 with index 0 stores 1, and reading that back would show the
    // following picture.
    const int unlocked = counted ? progressPicture : PlayerPrefs::GetInt(Data::CurrentCharacter, 0);
    progressCountedLevel = storedLevel;
    progressPicture = unlocked;
    const float step = 1.f / perLevel;
    // With three levels per picture, level 4 gives 1/3 and level 5 gives 2/3. Level 3 or 6 gives
    // 0, which stands for a full bar, hence the change to 1 below.
    float target = std::fmod(static_cast<float>(storedLevel), perLevel) * step;
    if (target == 0.f) target = 1.f;
    rm::GameObject* bar = progressSlider.get();
    rm::Text* look = lookText.get();
    // Tested before progressSliderImages is indexed. The early return also skips the unlock, so
    // the index stored here goes no higher than the list's size.
    if (unlocked < 0 || unlocked >= static_cast<int>(progressSliderImages.size())) {
        if (bar) bar->SetActive(false);  // every picture unlocked
        if (look) look->gameObject().SetActive(false);
        return;
    }
    // Each picture stands for one of the character's looks, after the one it starts in.
    const std::string lookName = rm::look::LookFor(unlocked + 1).name;
    if (look) {
        look->gameObject().SetActive(true);
        look->SetText((target >= 1.f ? "NEW LOOK: " : "NEXT LOOK: ") + lookName);
    }
    rm::Image* fill = FillImageOf(bar);
    if (fill) {
        // Starts one step back, at the previous level's share; FillImage then climbs to the
        // target, from 2/3 to 1 on level 3.
        fill->SetFillAmount(target - step);
        fill->SetSprite(progressSliderImages[unlocked]);
    }
    if (rm::Text* percent = PercentTextOf(bar)) {
        // The cast drops the fraction, so 2/3 reads %66.
        if (target < 1.f) percent->SetText("%" + std::to_string(static_cast<int>(target * 100.f)));
        else percent->SetText("UNLOCKED");
    }
    // Only the stored index depends on counted; the Wear call below runs on repeat shows too and
    // puts on the same look.
    if (target >= 1.f && !counted) PlayerPrefs::SetInt(Data::CurrentCharacter, unlocked + 1);
    // The new look shows at once on the character behind the panel; later levels start in it.
    if (target >= 1.f)
        if (PlayerController* player = PlayerController::instance.get())
            if (auto* outfit = player->GetComponent<rm::look::CharacterOutfit>()) outfit->Wear(unlocked + 1);
    StartRoutine(FillImage(target));
}

rm::Routine LevelCompletedPanel::FillImage(float targetFill) {
    // Held as a Ref and asked again at each step, because the image may be gone after a wait.
    rm::Ref<rm::Image> image = FillImageOf(progressSlider.get());
    if (!image) co_return;
    float fill = image->fillAmount();
    while (fill < targetFill) {
        // A third of the bar takes about 34 steps of 0.025 seconds, under a second in all; the
        // last step may pass the target by less than 0.01.
        fill += 0.01f;
        if (rm::Image* i = image.get()) i->SetFillAmount(fill);
        else co_return;
        co_await rm::WaitForSeconds(0.025);
    }
}

void LevelCompletedPanel::AdjustCollectable() {
    if (rm::GameObject* group = collectable.get()) group->SetActive(activateCollectable);
    if (activateCollectable) SetCollectableText();
}

void LevelCompletedPanel::SetCollectableText() {
    if (rm::Text* text = collectableText.get())
        text->SetText(QuorlExtensions::QX_ConvertNumberToString(PlayerPrefs::GetFloat(Data::TotalCurrency, 0), true));
}

void LevelCompletedPanel::AdjustLevelText() {
    if (rm::GameObject* group = level.get()) group->SetActive(activateShowLevelText);
    if (!activateShowLevelText) return;
    if (rm::Text* text = levelText.get()) text->SetText("Level " + std::to_string(Data::StoredLevel(Data::Level)));
}

void LevelCompletedPanel::AdjustSettingButton() {
    if (rm::Button* b = settingsButton.get()) b->gameObject().SetActive(activateSettingButton);
}

void LevelCompletedPanel::NextLevelButtonPressed() {
    // Two presses before the next scene loads (a double click in a long frame) are one.
    if (nextLevelPressed || JustShown()) return;
    nextLevelPressed = true;
    nextLevelPressTime = rm::Time::unscaledTime();
    // Read before it is advanced, so the event carries the level just finished: finishing level 4
    // sends 4 and stores 5.
    const int storedLevel = Data::StoredLevel(Data::Level);
    EventController::SendLevelCompletedEvent(storedLevel);
    PlayerPrefs::SetInt(Data::Level, storedLevel + 1);
    GameController* controller = GameController::instance.get();
    const float earned = controller && controller->sessionCurrency ? controller->sessionCurrency->Value : 0.f;
    PlayerPrefs::SetFloat(Data::TotalCurrency, PlayerPrefs::GetFloat(Data::TotalCurrency, 0) + earned);
    // Written before the press returns: progress the player was shown as kept is on disk.
    PlayerPrefs::Flush();
    // Raised last, so listeners that open the next scene find the new level and money already
    // stored.
    OnNextLevelButtonPressed.Raise();
}

void LevelCompletedPanel::SettingsButtonClicked() {
    PanelManager::ShowPanel<SettingsPanel>(true, true);
    OnSettingsButtonPressed.Raise();
}
