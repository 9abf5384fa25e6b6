/*
 * Forces gather in two pending sums until the physics step calls Integrate, which turns them into
 * velocity and moves the transform directly. Enabling lists the body with the world once;
 * disabling leaves it listed, and the world's step passes over it.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"

namespace rm {

// Pending forces and the world listing are not copied; the copy is listed by its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      constraints_(other.constraints_),
      isKinematic_(other.isKinematic_),
      useGravity_(other.useGravity_),
      mass_(other.mass_),
      drag_(other.drag_) {
    ++census_;
}

Rigidbody::~Rigidbody() {
    ++census_;
    if (!listed_) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
    // Scaled by dt later, unlike an impulse: with mass 2 and dt 0.02, a force of 10 adds 0.1 to
    // the speed, an impulse of 10 adds 5.
    case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: pendingVelocityChange_ += force / mass_; break;
    case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    }
}

void Rigidbody::Integrate(float dt, const Vec3& gravity) {
    if (isKinematic_) {
        // Drops forces queued before the body turned kinematic, so they cannot fire later.
        pendingAcceleration_ = pendingVelocityChange_ = Vec3(0);
        return;
    }
    Vec3 acceleration = pendingAcceleration_;
    if (useGravity_) acceleration += gravity;
    velocity_ += acceleration * dt + pendingVelocityChange_;
    pendingAcceleration_ = pendingVelocityChange_ = Vec3(0);
    // The factor stays between 0 and 1, so strong drag never reverses the motion: drag 50 at dt
    // 0.02 halves the speed.
    if (drag_ > 0) velocity_ *= 1.f / (1.f + drag_ * dt);

    // Frozen axes are world axes; the body's speed along them is dropped, not kept for later.
    for (int axis = 0; axis < 3; ++axis) {
        if (constraints_ & (kFreezePositionX << axis)) velocity_[axis] = 0;
        if (constraints_ & (kFreezeRotationX << axis)) angularVelocity_[axis] = 0;
    }
    Transform& t = transform();
    if (velocity_ != Vec3(0)) t.SetPosition(t.position() + velocity_ * dt);
    const float turn = glm::length(angularVelocity_);
    // The turn is in radians about world axes, hence the multiplication from the left.
    if (turn > 0) t.SetRotation(glm::angleAxis(turn * dt, angularVelocity_ / turn) * t.rotation());
}

void Rigidbody::OnEnable() {
    if (listed_) return;
    if (PhysicsWorld* world = PhysicsWorld::Require("a Rigidbody on " + gameObject().name()))
        world->AddBody(*this);
}

void Rigidbody::OnDestroy() {
    if (!listed_) return;
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

}  // namespace rm
