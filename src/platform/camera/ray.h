#pragma once
// Ray: a half-line from an origin along a unit direction, as a camera casts through a screen point.

#include "platform/math/math.h"

namespace rm {

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  // unit length

    /// The point DISTANCE units along the ray.
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace rm
