/*
 * Draws a level progress bar: both level numbers are read whenever the object is enabled, and the
 * fill is recomputed from the static value and maxValue on every Update.
 */
#include "ui/level_slider_controller.h"

#include <string>

#include "foundation/data.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
void SetText(const rm::Ref<rm::GameObject>& object, int number) {
    if (rm::GameObject* o = object.get())
        if (auto* text = o->GetComponent<rm::Text>()) text->SetText(std::to_string(number));
}
}  // namespace

void LevelSliderController::Awake() {
    if (rm::GameObject* first = gameObject().GetChild(0)) slideFiller = first->GetComponent<rm::Image>();
}

void LevelSliderController::OnEnable() {
    const int level = Data::StoredLevel(Data::Level);
    SetText(currentLevelText, level);
    SetText(nextLevelText, level + 1);
}

float LevelSliderController::Fill() {
    // Tested first because 0 / 0 is NaN, which fails the q <= 1 test and would draw a full bar
    // before a maximum is set. Otherwise 3 of 4 gives 0.75 and 5 of 4 is cut to 1.
    if (value == 0) return 0;
    const float q = value / maxValue;  // a zero maxValue with progress gives +inf: a full bar
    return q <= 1 ? q : 1;
}

void LevelSliderController::Update() {
    if (rm::Image* fill = slideFiller.get()) fill->SetFillAmount(Fill());
}

void LevelSliderController::OnDisable() {
    // A bar with progress keeps its last fill while disabled; an unstarted one is emptied.
    if (value == 0)
        if (rm::Image* fill = slideFiller.get()) fill->SetFillAmount(0);
}
