#pragma once
// Collider: the base of the box, sphere and capsule colliders. It follows its object's world
// position, rotation and scale, and takes part in trigger contacts and ray casts while it is
// enabled and its object is active.
//
// Every change (enabling, disabling, activating, destroying, a new centre, size or trigger flag)
// takes effect at the next physics step: the collision world samples colliders there. Ray casts
// see the world as the last step left it (PhysicsWorld::SyncTransforms brings it up to date).

#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/collider_shape.h"

namespace rm {

class Rigidbody;
class PhysicsWorld;

class Collider : public Behaviour {
public:
    Collider() = default;
    /// A copy (Instantiate) keeps the settings and is a new member of the collision world.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// The centre in the object's local space (scaled with the object).
    Vec3 center() const { return center_; }
    void SetCenter(const Vec3& center);

    /// The Rigidbody on this object or its nearest parent that has one; null when none. Kept
    /// until a body is made or destroyed or the hierarchy changes.
    Rigidbody* attachedRigidbody() const;

    /// The geometry with LOSSY_SCALE (the object's world scale) applied.
    virtual ColliderShape ScaledShape(const Vec3& lossyScale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Tells the collision world that the geometry changed (the derived setters call it).
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void Leave();

    bool isTrigger_ = false;
    Vec3 center_{0, 0, 0};
    // Bookkeeping of the collision world; never copied.
    int slot_ = -1;  // index of this collider's entry in the world, -1 before it joined
    // The body attachedRigidbody found, and the hierarchy epoch and body census it found it at
    // (0: never looked).
    mutable Ref<Rigidbody> body_;
    mutable uint64_t bodyEpoch_ = 0;
    mutable uint64_t bodyCensus_ = 0;
};

}  // namespace rm
