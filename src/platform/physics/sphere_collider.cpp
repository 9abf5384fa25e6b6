/*
 * Sizes a sphere by its largest absolute scale axis: radius 0.5 under scale (1, -3, 2) becomes
 * 1.5. Only a changed radius calls ShapeChanged.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace rm {

void SphereCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::ScaledShape(const Vec3& lossyScale) const {
    const Vec3 s = glm::abs(lossyScale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
    return shape;
}

}  // namespace rm
