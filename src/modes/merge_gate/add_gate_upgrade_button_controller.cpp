/*
 * Connects the shared buy button to the merge area: the area supplies the new piece, and the
 * button checks its availability again after every placement or merge.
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
    // A merge can free a slot without any purchase, so the check cannot wait for the next press.
    whileEnabled_.Add(MergeObject::OnGateObjectPlaced, [this] { CheckAvailability(); });
}

void AddGateUpgradeButtonController::OnDisable() {
    UpgradeButtonController::OnDisable();
}

const MergeArea* AddGateUpgradeButtonController::Area() const { return MergeAreaController::instance.get(); }

rm::GameObject* AddGateUpgradeButtonController::CreatePiece() {
    MergeAreaController* area = MergeAreaController::instance.get();
    // Without a merge area there is no piece, and the caller gets null.
    return area ? area->CreateNewGate() : nullptr;
}
