/*
 * Reports a collider's changes to the collision world by queueing it there. A negative slot_ keeps
 * the setters and OnDisable silent, while OnEnable queues regardless.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace rm {

// slot_ stays -1 and the body cache empty, so the copy cannot release the original's entry.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() { Leave(); }

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (slot_ >= 0)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->Queue(*this);
}

void Collider::ShapeChanged() {
    if (slot_ >= 0)
        if (PhysicsWorld* world = PhysicsWorld::Find()) world->Queue(*this, true);
}

void Collider::SetCenter(const Vec3& center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!IsAttached()) return nullptr;
    const uint64_t epoch = GameObject::hierarchyEpoch();
    // A change in either counter forces a new search. A null result is cached too, so a collider
    // without a body doesn't search its parents on every call.
    if (bodyEpoch_ != epoch || bodyCensus_ != Rigidbody::census()) {
        body_ = gameObject().GetComponentInParent<Rigidbody>();
        bodyEpoch_ = epoch;
        bodyCensus_ = Rigidbody::census();
    }
    return body_.get();
}

void Collider::OnEnable() {
    if (PhysicsWorld* world =
            PhysicsWorld::Require("a " + std::string(TypeName()) + " on " + gameObject().name()))
        world->Queue(*this);
}

void Collider::OnDisable() {
    if (slot_ < 0) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Queue(*this);
}

void Collider::OnDestroy() { Leave(); }

void Collider::Leave() {
    if (slot_ < 0) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->Release(*this);
    // OnDestroy and the destructor both come here; the reset makes the second call return early.
    slot_ = -1;
}

}  // namespace rm
