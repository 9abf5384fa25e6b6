/*
 * Ties the shared buy button to the scene's merge area, which both answers for the free slots and
 * creates the bought gate. The area is looked up at each call, so the button keeps no pointer to
 * it across scenes.
 */
#include "modes/merge_gate/add_gate_upgrade_button_controller.h"

#include "modes/merge/merge_object.h"
#include "modes/merge_gate/merge_area_controller.h"

AddGateUpgradeButtonController::AddGateUpgradeButtonController() {
    enabledColor = kEnabledColor;
    disabledColor = kDisabledColor;
}

void AddGateUpgradeButtonController::OnEnable() {
    UpgradeButtonController::OnEnable();
    // Keyed by this object, so that OnDisable can take off exactly this listener.
    MergeObject::OnGateObjectPlaced.Add(this, [this] { CheckAvailability(); });
}

void AddGateUpgradeButtonController::OnDisable() {
    UpgradeButtonController::OnDisable();
    MergeObject::OnGateObjectPlaced.Remove(this);
}

const MergeArea* AddGateUpgradeButtonController::Area() const { return MergeAreaController::instance.get(); }

rm::GameObject* AddGateUpgradeButtonController::CreatePiece() {
    MergeAreaController* area = MergeAreaController::instance.get();
    // Null means that nothing was created, either for want of an area or of a free grid slot.
    return area ? area->CreateNewGate() : nullptr;
}
