#pragma once
// Physics: the game's door to the current engine's collision world (PhysicsWorld): ray casts
// and the world-wide settings. Without a PhysicsWorld in the engine, ray casts find nothing.

#include <cstdint>

#include "platform/physics/raycast_hit.h"

namespace rm {

class Physics {
public:
    /// Every layer but "Ignore Raycast" (2): what a ray cast sees when given no mask.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    /// The nearest collider on a layer of LAYER_MASK that the ray from ORIGIN along DIRECTION
    /// enters within MAX_DISTANCE (unlimited by default). Fills HIT and returns true, or returns
    /// false and leaves HIT alone. A zero direction or a distance of 0 or less finds nothing.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kUnlimitedDistance,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The same, when only whether something is there matters.
    static bool Raycast(const Vec3& origin, const Vec3& direction,
                        float maxDistance = kUnlimitedDistance,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    /// Whether ray casts see trigger colliders (yes unless turned off).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// The acceleration of bodies that use gravity, units / s^2.
    static Vec3 gravity();
    static void SetGravity(const Vec3& g);
    /// Brings colliders moved since the last physics step up to date for ray casts.
    static void SyncTransforms();
};

}  // namespace rm
