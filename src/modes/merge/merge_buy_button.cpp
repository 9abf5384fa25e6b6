#include "modes/merge/merge_buy_button.h"

#include "foundation/number_format.h"
#include "modes/merge/merge_area.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void MergeBuyButton::CheckAvailability() {
    UpgradeButtonController::CheckAvailability();
    const MergeArea* area = Area();
    rm::Button* b = button.get();
    // Can only disable what the base check enabled, never the reverse.
    if (b && b->interactable() && !(area && area->IsMergeAreaEmpty())) DisableButton();
}

void MergeBuyButton::Upgrade() {
    // The price as it is now, not as it was when the button last looked.
    CheckAvailability();
    if (rm::Button* b = button.get(); b && !b->interactable()) return;
    // Pay only for a piece that found a slot.
    if (!CreatePiece()) {
        CheckAvailability();
        return;
    }
    UpgradeButtonController::Upgrade();
}

void MergeBuyButton::EnableButton() {
    UpgradeButtonController::EnableButton();
    ShowWhatItBuys();
}

void MergeBuyButton::DisableButton() {
    UpgradeButtonController::DisableButton();
    ShowWhatItBuys();
}

void MergeBuyButton::ShowWhatItBuys() {
    if (rm::Text* t = buttonLevelText.get()) t->SetText(kBuysText);
    if (rm::Text* t = buttonPriceText.get())
        t->SetText(currentUpgradePrice <= 0 ? kFreeText : NumberFormat::Default(currentUpgradePrice));
}
