#pragma once
// ColliderShape: a collider's geometry with its object's scale already applied, in the frame of
// the collider's centre (rotated with the object). The collision world builds its shapes from it
// and ray casts test against it, so both always agree on what a collider is.

#include "platform/math/math.h"

namespace rm {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                 // sphere and capsule
    float halfSegment = 0;               // capsule: half the length between the caps' centres
    int axis = 1;                        // capsule: 0 = x, 1 = y, 2 = z (local)

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace rm
