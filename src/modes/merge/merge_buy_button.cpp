/*
 * Ties buying to a free slot: availability also asks the area, and the piece is created before the
 * payment.
 */
#include "modes/merge/merge_buy_button.h"

#include "modes/merge/merge_area.h"
#include "platform/ui/button.h"

void MergeBuyButton::CheckAvailability() {
    UpgradeButtonController::CheckAvailability();
    const MergeArea* area = Area();
    rm::Button* b = button.get();
    // Can only disable what the base check enabled, never the reverse.
    if (b && b->interactable() && !(area && area->IsMergeAreaEmpty())) DisableButton();
}

void MergeBuyButton::Upgrade() {
    // Pay only for a piece that found a slot.
    if (!CreatePiece()) {
        CheckAvailability();
        return;
    }
    UpgradeButtonController::Upgrade();
}
