/*
 * Describes the runner-merge mode's components to the type registry, pairing a text key with a
 * pointer to the member it stands for. The keys are the contract with content: a C++ member can be
 * renamed freely while its string stays, but changing a string breaks the files that use it.
 * Components built on a shared merge or upgrade class name it through Base; those base classes are
 * not registered in this function.
 */
#include "modes/runner_merge/runner_merge_types.h"

#include "foundation/upgrade_variable.h"
#include "modes/merge/merge_area.h"
#include "modes/merge/merge_holder.h"
#include "modes/merge/merge_object.h"
#include "modes/runner_merge/add_object_button_controller.h"
#include "modes/runner_merge/equip_pedestal_controller.h"
#include "modes/runner_merge/merge_runner_player_controller.h"
#include "modes/runner_merge/run_finish_controller.h"
#include "modes/runner_merge/runner_holder_controller.h"
#include "modes/runner_merge/runner_merge_area_controller.h"
#include "modes/runner_merge/runner_merge_game_manager.h"
#include "modes/runner_merge/runner_merge_gate_controller.h"
#include "platform/content/type_registry.h"
#include "platform/ui/button.h"

void RegisterRunnerMergeTypes(rm::TypeRegistry& r) {
    using G = RunnerMergeGateController;
    // Placed ahead of the gate component, whose objectType field has this enum type. The text
    // names are separate from the enumerators they map to.
    r.Enum<G::ObjectTypes>("ObjectTypes", {{"ObjectType1", G::ObjectTypes::ObjectType1},
                                           {"ObjectType2", G::ObjectTypes::ObjectType2}});
    r.Component<G>().Base<MergeObject>().Field("objectType", &G::objectType, G::ObjectTypes::ObjectType1);
    r.Component<RunnerHolderController>().Base<MergeHolder>();
    r.Component<RunnerMergeAreaController>().Base<MergeArea>();

    using M = RunnerMergeGameManager;
    // ObjectType1 and ObjectType2 are fields of the manager here, not the enum values of the same
    // spelling registered above.
    r.Component<M>()
        .Field("ObjectType2", &M::ObjectType2)
        .Field("ObjectType1", &M::ObjectType1)
        .Field("Grid", &M::Grid)
        .Field("playerCam", &M::playerCam)
        .Field("startButton", &M::startButton)
        .Field("preparationControls", &M::preparationControls);

    using B = AddObjectButtonController;
    r.Component<B>().Base<UpgradeButtonController>().Field("prefabObject", &B::prefabObject);

    using P = MergeRunnerPlayerController;
    r.Component<P>()
        .Field("playerSpeed", &P::playerSpeed)
        .Field("platformLimits", &P::platformLimits)
        .Field("weaponLooks", &P::weaponLooks)
        .Field("metalLooks", &P::metalLooks)
        .Field("weaponReach", &P::weaponReach, 4.f)
        .Field("levelCompleteDelay", &P::levelCompleteDelay, 1.5f);
    r.Component<EquipPedestalController>()
        .Field("weaponLooks", &EquipPedestalController::weaponLooks)
        .Field("metalLooks", &EquipPedestalController::metalLooks);
    r.Component<RunFinishController>().Field("moneyAmount", &RunFinishController::moneyAmount, 50.f);
}
