/*
 * Announces the registered slots and decides whether a press lifts a piece or unequips it.
 */
#include "modes/runner_merge/runner_merge_area_controller.h"

#include "modes/runner_merge/runner_holder_controller.h"

void RunnerMergeAreaController::OnHoldersRegistered() { RunnerMergeAreaControllerInstantiated.Raise(); }

rm::GameObject* RunnerMergeAreaController::PressOnSlot(MergeHolder& slot) {
    // Asked before unequipping: with the flag cleared first, the same press could lift the piece.
    rm::GameObject* lifted = slot.IsHolderSelectable();
    if (auto* holder = dynamic_cast<RunnerHolderController*>(&slot); holder && holder->IsGridSlot() && holder->GetBaseHolder())
        holder->Back2theArea();
    return lifted;
}
