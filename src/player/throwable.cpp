/*
 * Flies pooled bullets and settles what a hit does. MoveTowards starts a tween, and the flight
 * ends in Complete, reached either from that tween at the range end or from OnTriggerEnter at a
 * tagged object. Complete raises OnMovementCompleted, through which the owning pool manager puts
 * the bullet to rest and sets InPool, so later contacts are ignored. SetPool has to run before the
 * first flight, since a bullet without a live pool destroys itself when done.
 */
#include "player/throwable.h"

#include <cmath>

#include "flow/game_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "shootables/enemy_controller.h"
#include "shootables/manipulative_gate_controller.h"
#include "shootables/money_box_controller.h"
#include "shootables/puppet_stickman_controller.h"
#include "shootables/shoot_target_controller.h"
#include "shootables/shooter_gate_controller.h"

namespace {
/// Gate numbers stand in front of the gate, where the character sees them.
const rm::Vec3 kInFrontOfGate{0, 0, 2};
}  // namespace

void Throwable::SetPool(const BulletPoolLink& pool) {
    throwablePool = pool;
    // Resting from the start, so contacts are ignored until the pool's take step clears the flag.
    InPool = true;
}

void Throwable::MoveTowards(const rm::Vec3& startPos, const rm::Vec3& endPos, float speed, int bulletIndex,
                            int easeType, bool shouldKillTweens) {
    // Index 0 deals 1 and index 4 deals 5, whether or not a child model exists for the index.
    damage = static_cast<float>(bulletIndex) + 1.f;
    rm::Transform& t = transform();
    // Bullets are created as children of their pool manager; detached, they no longer follow the
    // gun's movement.
    t.SetParent(nullptr, true);
    for (std::size_t i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(false);
    // An index outside the children leaves all models hidden, but the flight still goes ahead.
    if (bulletIndex >= 0 && static_cast<std::size_t>(bulletIndex) < t.childCount())
        t.GetChild(static_cast<std::size_t>(bulletIndex))->gameObject().SetActive(true);
    if (shouldKillTweens) rm::Tween::Kill(t);
    t.SetPosition(startPos);
    // The callback holds a Ref, so a bullet destroyed in mid-flight is found null there instead of
    // being used.
    rm::Ref<Throwable> self = this;
    rm::tween::Move(t, endPos, speed)
        .SetSpeedBased()
        .SetEase(static_cast<rm::Ease>(easeType))
        .OnComplete([self] {
            if (Throwable* b = self.get()) b->Complete();
        });
}

void Throwable::Complete() {
    BulletPool* pool = throwablePool.get();
    OnMovementCompleted.Raise(*this, pool);
    // Its shooting point is gone, and with it the pool that would have kept it.
    if (!pool) rm::Destroy(&gameObject());
}

void Throwable::ShowDamage(const rm::Vec3& at, bool playSound, const std::string& suffix) const {
    if (GameController* game = GameController::instance.get()) game->ShowDamageText(at, damage, playSound, suffix);
}

void Throwable::OnTriggerEnter(rm::Collider& other) {
    if (InPool) return;  // a contact reported in the step that took it back
    rm::GameObject& struck = other.gameObject();
    const std::string& tag = struck.tag();
    rm::GameObject* parent = struck.parent();
    // Where the bullet was when it struck; it is sent back to the pool first.
    const rm::Vec3 at = transform().position();
    if (tag == "Gate") {
        Complete();
        if (auto* gate = struck.GetComponent<ShooterGateController>()) gate->IncrementGateAmount(damage);
        ShowDamage(at + kInFrontOfGate, true, "");
    } else if (tag == "MoneyBox") {
        Complete();
        // The struck collider sits one level below the object with the controller, hence the
        // lookup on the parent, which may be null.
        if (auto* box = parent ? parent->GetComponent<MoneyBoxController>() : nullptr) box->SpreadMoney(damage);
        ShowDamage(at, true, "");
    } else if (tag == "ShootTarget") {
        Complete();
        if (auto* target = struck.GetComponent<ShootTargetController>()) target->AdjustTarget();
        ShowDamage(at, true, "");
    } else if (tag == "Enemy") {
        Complete();
        if (auto* enemy = struck.GetComponent<EnemyController>()) enemy->GetShot(damage);
        ShowDamage(at, true, "XP");
    } else if (tag == "GateHead") {
        Complete();
        // Same parent lookup as for the money box. The cast loses nothing, because damage is
        // always a whole index plus one.
        if (auto* gate = parent ? parent->GetComponent<ManipulativeGateController>() : nullptr)
            gate->ThrowNextChain(static_cast<int>(damage));
        ShowDamage(at + kInFrontOfGate, false, "");
    } else if (tag == "Puppet") {
        Complete();
        if (auto* puppet = struck.GetComponent<PuppetStickmanController>()) puppet->AdjustTarget();
        ShowDamage(at, false, "XP");
    } else if (tag == "RoadEnd") {
        // The road end only stops the bullet. An object with any other tag does not end the
        // flight.
        Complete();
    }
}
