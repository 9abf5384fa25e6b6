#include "modes/runner_merge/add_object_button_controller.h"

#include "flow/game_controller.h"
#include "modes/merge/merge_object.h"
#include "modes/runner_merge/runner_merge_area_controller.h"
#include "platform/ui/button.h"

void AddObjectButtonController::OnEnable() {
    currentUpgradePrice = 0;
    GameController::OnTotalMoneyChanged.Add(this, [this] { CheckAvailability(); });
    RunnerMergeAreaController::RunnerMergeAreaControllerInstantiated.Add(this, [this] { CheckAvailability(); });
    MergeObject::OnGateObjectPlaced.Add(this, [this] { CheckAvailability(); });
    enabledColor = rm::Color{1, 1, 1, 1};
    disabledColor = rm::Color{83.f / 255.f, 83.f / 255.f, 83.f / 255.f, 1};
    SetButtonName();
}

void AddObjectButtonController::OnDisable() {
    GameController::OnTotalMoneyChanged.Remove(this);
    RunnerMergeAreaController::RunnerMergeAreaControllerInstantiated.Remove(this);
    MergeObject::OnGateObjectPlaced.Remove(this);
}

void AddObjectButtonController::CheckAvailability() {
    UpgradeButtonController::CheckAvailability();
    const RunnerMergeAreaController* area = RunnerMergeAreaController::instance.get();
    rm::Button* b = button.get();
    if (b && b->interactable() && !(area && area->IsMergeAreaEmpty())) DisableButton();
}

void AddObjectButtonController::Upgrade() {
    RunnerMergeAreaController* area = RunnerMergeAreaController::instance.get();
    // Pay only for a piece that found a slot.
    if (!area || !area->CreateNewGate(prefabObject.get())) {
        CheckAvailability();
        return;
    }
    UpgradeButtonController::Upgrade();
}
