/*
 * Describes the mode's components to the type registry: the class each one derives from, where one
 * is named, and the member behind each field name. Components that add no fields to their base are
 * registered with the base alone. The function only records descriptions in the registry it is
 * given; it creates no component.
 */
#include "modes/merge_gate/merge_gate_types.h"

#include "foundation/audio_event.h"
#include "modes/merge/merge_area.h"
#include "modes/merge/merge_holder.h"
#include "modes/merge/merge_object.h"
#include "modes/merge_gate/add_gate_upgrade_button_controller.h"
#include "modes/merge_gate/gate_runner_controller.h"
#include "modes/merge_gate/holder_controller.h"
#include "modes/merge_gate/merge_area_controller.h"
#include "modes/merge_gate/merge_gate_controller.h"
#include "modes/merge_gate/merge_gate_game_controller.h"
#include "platform/content/type_registry.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/ui/button.h"

void RegisterMergeGateTypes(rm::TypeRegistry& r) {
    r.Component<HolderController>().Base<MergeHolder>();
    r.Component<MergeAreaController>().Base<MergeArea>().Field("objectPrefab", &MergeAreaController::objectPrefab);

    using G = MergeGateController;
    // The powers belong to levels 1 to 5, and each is twice the one before plus one, so a merge
    // always gains a point: two level 2 gates give 3 + 3 = 6, the level 3 gate they become gives
    // 7.
    r.Component<G>()
        .Base<MergeObject>()
        .Field("levelTextObject", &G::levelTextObject)
        .Field("gateMesh", &G::gateMesh)
        .Field("levelTextMaterials", &G::levelTextMaterials)
        .Field("objectMaterials", &G::objectMaterials)
        .Field("powerByLevel", &G::powerByLevel, std::vector<float>{1, 3, 7, 15, 31})
        .Field("amountText", &G::amountText);

    using C = MergeGateGameController;
    r.Component<C>()
        .Base<GameController>()
        .Field("gateSelectSound", &C::gateSelectSound)
        .Field("gateDropSound", &C::gateDropSound)
        .Field("runner", &C::runner)
        .Field("startButton", &C::startButton)
        .Field("preparationControls", &C::preparationControls)
        .Field("runCam", &C::runCam)
        .Field("addGateVariable", &C::addGateVariable)
        .Field("fieldMoneyPerUnit", &C::fieldMoneyPerUnit, 1.f)
        .Field("levelCompleteDelay", &C::levelCompleteDelay, 1.5f);

    r.Component<AddGateUpgradeButtonController>().Base<UpgradeButtonController>();

    using R = GateRunnerController;
    // No base is named here, unlike the other components in this function.
    r.Component<R>()
        .Field("runSpeed", &R::runSpeed, 8.f)
        .Field("fieldSpeed", &R::fieldSpeed, 6.f)
        .Field("basePower", &R::basePower, 1.f)
        .Field("powerText", &R::powerText);
}
