/*
 * Adds the mode's own conditions around the shared drag loop: a press is refused during the run,
 * and a track slot under the drag is lit before the base class handles the change.
 */
#include "modes/merge_gate/merge_area_controller.h"

#include "modes/merge/merge_holder.h"
#include "modes/merge_gate/merge_gate_game_controller.h"

rm::GameObject* MergeAreaController::CreateNewGate() { return MergeArea::CreateNewGate(objectPrefab.get()); }

rm::GameObject* MergeAreaController::PressOnSlot(MergeHolder& slot) {
    const MergeGateGameController* game = MergeGateGameController::instance.get();
    // Without a game controller, presses still reach the base class.
    if (game && game->runStarted) return nullptr;
    return MergeArea::PressOnSlot(slot);
}

void MergeAreaController::OnDetected(rm::GameObject* detected, rm::GameObject* previous) {
    if (detected && detected->CompareTag(MergeHolder::kTag))
        if (auto* holder = detected->GetComponent<MergeHolder>(); holder && !holder->IsGridSlot()) holder->ChangeMaterial();
    MergeArea::OnDetected(detected, previous);
}
