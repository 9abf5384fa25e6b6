/*
 * Forwards static calls to the current engine's PhysicsWorld, which is looked up anew on each
 * call. Ray casts and setters look it up with Require, which logs an error the first time an
 * engine has no such world. Getters and SyncTransforms use Find and stay silent.
 */
#include "platform/physics/physics.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace rm {

// The collider reference is resolved on each call; a null one gives null.
GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? &c->transform() : nullptr;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Require("Physics::Raycast");
    // Without a world the result is false and hit stays as it was.
    return world && world->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    // The cast still searches for the nearest collider, so this form saves no work.
    RaycastHit ignored;
    return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->queriesHitTriggers() : true;
}

// Without a world the value is dropped, and the getter goes on answering true.
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* world = PhysicsWorld::Require("Physics::SetQueriesHitTriggers"))
        world->SetQueriesHitTriggers(hit);
}

Vec3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Find();
    return world ? world->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vec3& g) {
    if (PhysicsWorld* world = PhysicsWorld::Require("Physics::SetGravity")) world->SetGravity(g);
}

// Applies queued changes and moved poses without a step, so no trigger handlers run.
void Physics::SyncTransforms() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) world->SyncTransforms();
}

}  // namespace rm
