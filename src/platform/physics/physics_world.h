#pragma once
// PhysicsWorld: the engine system that runs the collision pass after every fixed step, over
// Bullet's collision world (its dynamic AABB tree as broad phase, its narrow phase for contacts).
//
// A step, in this order:
//   1. bodies that are not kinematic move by their velocity;
//   2. colliders enabled, disabled, activated, deactivated or destroyed since the last step join
//      or leave the collision world;
//   3. colliders whose object moved, turned or scaled (or whose centre, size or trigger flag
//      changed) are brought up to date; the others cost one comparison;
//   4. contacts are found and compared with the last step's; then every exit, every enter and
//      every stay is raised, in that order, each on the older collider's side first.
//
// Which contacts count: at least one of the two colliders is a trigger, and at least one of
// them has a Rigidbody on its object or a parent (two colliders of one body never count).
// Each side's notice goes to every behaviour of that collider's object, enabled or not (so a
// handler can enable a behaviour in response), and to the behaviours of the Rigidbody's object
// when the body sits on a parent. An object that is not active in the hierarchy hears nothing.
//
// How a contact in progress ends: an exit is raised when the two shapes stop overlapping while
// both colliders are still in the collision world. A collider that leaves the world (disabled,
// its object deactivated or destroyed) ends its contacts silently, on both sides: an exit would
// name a collider that is no longer simulated. If it comes back while still overlapping, the
// contact begins again with an enter.
//
// Ray casts see triggers unless queriesHitTriggers is turned off, skip colliders that hold the
// ray's origin, and see the world as the last step left it (SyncTransforms brings it up to date).

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/physics/raycast_hit.h"

namespace rm {

class Collider;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The current engine's collision world, or null when there is no engine or no world.
    static PhysicsWorld* Find();
    /// Find, with an error line (once per process) naming WHO when the engine has no world.
    static PhysicsWorld* Require(std::string_view who);

    void AfterFixedStep(Engine& engine) override;
    /// One collision pass of DT game seconds (AfterFixedStep runs it with the fixed step).
    void Step(float dt);
    /// Brings colliders that moved since the last step up to date for queries.
    void SyncTransforms();

    /// The nearest collider on a layer of LAYER_MASK that the ray from ORIGIN along DIRECTION
    /// (any length but zero) enters within MAX_DISTANCE. False, and HIT untouched, when none.
    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                 float maxDistance = kUnlimitedDistance, uint32_t layerMask = 0xffffffffu,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

    Vec3 gravity() const { return gravity_; }
    void SetGravity(const Vec3& g) { gravity_ = g; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    /// Colliders in the collision world now.
    std::size_t colliderCount() const;
    /// Contacts that count, as of the last step.
    std::size_t contactCount() const;
    /// Colliders brought up to date in the last step (the rest were found unmoved).
    std::size_t movedLastStep() const;

private:
    friend class Collider;
    friend class Rigidbody;
    // Called by the components: joining is queued for the next step; leaving on destruction
    // happens at once so that nothing in Bullet outlives the collider.
    void Queue(Collider& collider, bool reshaped = false);
    void Release(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
};

}  // namespace rm
