/*
 * Flies a shot with a tween and settles what it does on contact. Launch starts the flight,
 * OnTriggerEnter acts on the first target that accepts the hit, and both arrival and strike finish
 * in End, where done_ makes sure the bullet ends once.
 */
#include "modes/runner_gate/runner_bullet.h"

#include "modes/runner/obstacle_controller.h"
#include "modes/runner_gate/layer_gate_controller.h"
#include "modes/runner_gate/runner_game_controller.h"
#include "modes/runner_gate/stackable_controller.h"
#include "modes/runner_gate/stackable_reward.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"

void RunnerBullet::Launch(const rm::Vec3& from, const rm::Vec3& to, float speed, float damage) {
    damage_ = damage;
    transform().SetPosition(from);
    // The callback checks this reference, since the bullet may be gone when the tween completes.
    rm::Ref<RunnerBullet> self = this;
    rm::tween::Move(transform(), to, speed).SetSpeedBased().SetEase(rm::Ease::Linear).OnComplete([self] {
        if (RunnerBullet* b = self.get()) b->End();
    });
}

void RunnerBullet::End() {
    if (done_) return;
    done_ = true;
    // Stops the tween from moving an object that is about to be destroyed.
    rm::Tween::Kill(transform());
    gameObject().SetActive(false);
    rm::Destroy(&gameObject());
}

void RunnerBullet::OnTriggerEnter(rm::Collider& other) {
    // Without this, a second contact after the strike would deal damage again.
    if (done_) return;
    rm::GameObject& struck = other.gameObject();
    const std::string& tag = struck.tag();
    if (tag == "Obstacle") {
        auto* obstacle = struck.GetComponentInParent<ObstacleController>();
        // A fallen obstacle does not use up the bullet, which flies on.
        if (!obstacle || !obstacle->IsStanding()) return;
        obstacle->DecreaseHealth(damage_);
    } else if (tag == "Stackable") {
        auto* stackable = struck.GetComponentInParent<StackableController>();
        if (!stackable || stackable->IsFull()) return;
        stackable->Stack(damage_);
        // Full stackables were turned away above, so only the filling shot pays.
        if (stackable->IsFull())
            if (auto* reward = stackable->GetComponent<StackableReward>()) reward->Pay();
    } else if (tag == "Gate") {
        // Plain gates let bullets through; a layered one is struck: it loses a layer, and once
        // none is left each hit raises it by 1.
        auto* gate = struck.GetComponentInParent<LayerGateController>();
        if (!gate || gate->IsDeactivated()) return;
        gate->BuffGateAmount(damage_);
    } else {
        return;
    }
    OnStruck.Raise();
    End();
}
