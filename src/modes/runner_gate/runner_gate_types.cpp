/*
 * Ties the names used in content to the members they fill, component by component. GateFields
 * holds what both gate kinds share, and RegisterRunnerGateTypes adds the rest after bringing in
 * the runner mode's types. Renaming a string here breaks the content that uses it, while renaming
 * a member does not. State that changes during play, such as a gun's canShoot, is left out.
 */
#include "modes/runner_gate/runner_gate_types.h"

#include "modes/runner/runner_types.h"
#include "modes/runner_gate/gate_controller.h"
#include "modes/runner_gate/layer_gate_controller.h"
#include "modes/runner_gate/runner_bullet.h"
#include "modes/runner_gate/runner_game_controller.h"
#include "modes/runner_gate/runner_gun_controller.h"
#include "modes/runner_gate/runner_player_controller.h"
#include "modes/runner_gate/stackable_controller.h"
#include "modes/runner_gate/stackable_reward.h"
#include "platform/content/type_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/ui/image.h"

namespace {

// The fields every runner gate has, for the registration of each concrete kind.
template <class T>
void GateFields(rm::TypeBuilder<T>& b) {
    // GateController has no registration of its own, so a new concrete gate kind must call this
    // too. The defaults repeat the member initialisers in gate_controller.h; change both together.
    b.Field("currentGateBuffType", &T::currentGateBuffType)
        .Field("BuffAmount", &T::BuffAmount, 0.f).Range(-20, 25)
        .Field("shouldIncreaseAmountPerLevel", &T::shouldIncreaseAmountPerLevel, false)
        .Field("numOfIncreasePerLevel", &T::numOfIncreasePerLevel, 4).Range(4, 10)
        .Field("increasePerLevelMultiplier", &T::increasePerLevelMultiplier, 1.f).Range(1, 5)
        .Field("GateText", &T::GateText)
        .Field("GatePositiveMaterial", &T::GatePositiveMaterial)
        .Field("GateNegativeMaterial", &T::GateNegativeMaterial)
        .Field("GatePositiveGradientMaterial", &T::GatePositiveGradientMaterial)
        .Field("GateNegativeGradientMaterial", &T::GateNegativeGradientMaterial)
        .Field("PositiveModel", &T::PositiveModel)
        .Field("NegativeModel", &T::NegativeModel)
        .Field("GradientMeshRenderer", &T::GradientMeshRenderer)
        .Field("GateParticle", &T::GateParticle);
}

}  // namespace

void RegisterRunnerGateTypes(rm::TypeRegistry& r) {
    // The player controller works with that mode's obstacles and money, so its types are needed as
    // well.
    RegisterRunnerTypes(r);
    {
        auto b = r.Component<NormalGateController>();
        // The builder is a named variable because GateFields takes it by non-const reference.
        GateFields(b);
    }
    {
        using L = LayerGateController;
        auto b = r.Component<L>();
        GateFields(b);
        // currentStepCount is not offered: it is run-time state, counted from layerStepCount's
        // layers.
        b.Field("layerMaterial", &L::layerMaterial)
            .Field("layerGradientMaterial", &L::layerGradientMaterial)
            .Field("layerModel", &L::layerModel)
            .Field("layerStepCount", &L::layerStepCount, 1.f)
            .Field("isSliderActive", &L::isSliderActive, false)
            .Field("sliderParent", &L::sliderParent)
            .Field("slider", &L::slider);
    }

    using S = StackableController;
    r.Component<S>()
        .Field("isSliderActive", &S::isSliderActive, true)
        .Field("isTextActive", &S::isTextActive, true)
        .Field("maxStackCount", &S::maxStackCount, 10.f)
        .Field("currentStackCount", &S::currentStackCount, 0.f)
        .Field("sliderParent", &S::sliderParent)
        .Field("textParent", &S::textParent)
        .Field("slider", &S::slider)
        .Field("text", &S::text);
    r.Component<StackableReward>().Field("moneyAmount", &StackableReward::moneyAmount, 5.f);

    using G = RunnerGameController;
    // Base adds the shared controller's fields to these. The defaults here match the initialisers
    // in runner_game_controller.h and have to be kept equal to them.
    r.Component<G>()
        .Base<GameController>()
        .Field("runner", &G::runner)
        .Field("minimumRunnerSpeed", &G::minimumRunnerSpeed, 3.f)
        .Field("fieldMoneyPerUnit", &G::fieldMoneyPerUnit, 1.f)
        .Field("damagePerCapacity", &G::damagePerCapacity, 0.25f)
        .Field("levelCompleteDelay", &G::levelCompleteDelay, 1.2f);

    using P = RunnerPlayerController;
    r.Component<P>()
        .Field("platformLimits", &P::platformLimits)
        .Field("gun", &P::gun)
        .Field("startCam", &P::startCam);
    // A gun may leave the muzzle unset, in which case bullets start at the gun's own object.
    r.Component<RunnerGunController>()
        .Field("bulletPrefab", &RunnerGunController::bulletPrefab)
        .Field("muzzle", &RunnerGunController::muzzle);
    // No fields: a bullet gets its path, speed and damage from Launch.
    r.Component<RunnerBullet>();
}
