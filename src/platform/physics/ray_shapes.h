#pragma once
// Exact ray tests against one collider shape, used by ray casts after the broad phase has
// picked the candidates. A ray whose origin lies inside the shape does not hit it.

#include "platform/physics/collider_shape.h"

namespace rm {

struct PlacedShape {
    ColliderShape shape;
    Vec3 center{0, 0, 0};       // world position of the collider's centre
    Quat rotation{1, 0, 0, 0};  // world rotation of the collider's object
};

/// Where the ray from ORIGIN along the unit vector DIR enters SHAPE no farther than
/// MAX_DISTANCE: sets DISTANCE and the world NORMAL there and returns true; false on a miss.
bool RayEnters(const PlacedShape& shape, const Vec3& origin, const Vec3& dir, float maxDistance,
               float& distance, Vec3& normal);

}  // namespace rm
