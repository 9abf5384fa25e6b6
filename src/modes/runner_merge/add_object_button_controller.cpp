#include "modes/runner_merge/add_object_button_controller.h"

#include "flow/game_controller.h"
#include "modes/merge/merge_object.h"
#include "modes/runner_merge/runner_merge_area_controller.h"

void AddObjectButtonController::OnEnable() {
    currentUpgradePrice = 0;
    whileEnabled_.Add(GameController::OnTotalMoneyChanged, [this] { CheckAvailability(); });
    whileEnabled_.Add(RunnerMergeAreaController::RunnerMergeAreaControllerInstantiated, [this] { CheckAvailability(); });
    whileEnabled_.Add(MergeObject::OnGateObjectPlaced, [this] { CheckAvailability(); });
    enabledColor = kEnabledColor;
    disabledColor = kDisabledColor;
    // The controls are hidden and shown again with the gameplay panel (a pause, a level start, a
    // restart): the price must be read again at once, or the next press pays nothing.
    CheckAvailability();
    SetButtonName();
}

void AddObjectButtonController::OnDisable() { whileEnabled_.Reset(); }

const MergeArea* AddObjectButtonController::Area() const { return RunnerMergeAreaController::instance.get(); }

rm::GameObject* AddObjectButtonController::CreatePiece() {
    RunnerMergeAreaController* area = RunnerMergeAreaController::instance.get();
    // Without a registered grid there is no piece, and the result is null.
    return area ? area->CreateNewGate(prefabObject.get()) : nullptr;
}
