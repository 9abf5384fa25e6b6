#pragma once
// What a ray cast found, and whether ray casts see trigger colliders.

#include <limits>

#include "platform/core/ref.h"
#include "platform/math/math.h"

namespace rm {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;    // the collider hit; null when nothing was hit
    Ref<Rigidbody> rigidbody;  // its attached body, or null
    Vec3 point{0, 0, 0};       // where the ray entered it, in world space
    Vec3 normal{0, 0, 0};      // the surface normal there, unit length, world space
    float distance = 0;        // from the ray's origin to POINT

    /// The hit collider's object, or null. Valid until that object is destroyed.
    GameObject* gameObject() const;
    Transform* transform() const;
};

/// Whether one query sees triggers: as PhysicsWorld::queriesHitTriggers says, always or never.
enum class QueryTriggerInteraction { UseGlobal, Collide, Ignore };

inline constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

}  // namespace rm
