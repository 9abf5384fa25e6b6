/*
 * Keeps one look per equipment kind visible, redrawn from the stored equipped level on each
 * ResetSkin.
 */
#include "modes/runner_merge/equip_pedestal_controller.h"

using Kind = RunnerMergeGateController::ObjectTypes;

void ShowEquipmentLook(const std::vector<rm::Ref<rm::GameObject>>& looks, int level) {
    // Level 3 shows index 2; a level beyond the list hides every look.
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (rm::GameObject* look = looks[i].get()) look->SetActive(static_cast<int>(i) == level - 1);
}

void EquipPedestalController::Start() {
    subscriptions_.Add(RunnerMergeGateController::ResetSkin, [this](Kind kind) { ShowEquipped(kind); });
    // The event reports only changes, so both kinds are drawn once here.
    ShowEquipped(Kind::ObjectType1);
    ShowEquipped(Kind::ObjectType2);
}


void EquipPedestalController::ShowEquipped(Kind kind) {
    const auto& looks = kind == Kind::ObjectType1 ? weaponLooks : metalLooks;
    const int level = RunnerMergeGateController::EquippedLevel(kind);
    ShowEquipmentLook(looks, level);
}
