#pragma once
// EquipPedestalController: the equip pedestal of the preparation screen shows what is equipped:
// the weapon and the metal of the equipped levels stand on it (nothing for a kind at level 1),
// changing as soon as a piece is equipped, merged up while equipped, or unequipped.

#include <vector>

#include "modes/runner_merge/runner_merge_gate_controller.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"

class EquipPedestalController : public rm::Behaviour {
    RM_COMPONENT(EquipPedestalController)
public:
    // Editor-set.
    std::vector<rm::Ref<rm::GameObject>> weaponLooks;  // by equipped weapon level (index = level - 1)
    std::vector<rm::Ref<rm::GameObject>> metalLooks;   // the same for the metal

    void Start() override;

    /// Shows the equipped level of KIND.
    void ShowEquipped(RunnerMergeGateController::ObjectTypes kind);

private:
    rm::Subscriptions subscriptions_;  // the equipped looks
};

/// Shows the look for LEVEL among LOOKS (index = level - 1) and hides every other.
void ShowEquipmentLook(const std::vector<rm::Ref<rm::GameObject>>& looks, int level);
