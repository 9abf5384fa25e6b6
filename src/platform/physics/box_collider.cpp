/*
 * Keeps a box's edge lengths and turns them into scaled half extents on request.
 */
#include "platform/physics/box_collider.h"

namespace rm {

void BoxCollider::SetSize(const Vec3& size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::ScaledShape(const Vec3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // Size (2, 1, 1) at scale (-3, 1, 1) gives (3, 0.5, 0.5).
    s.halfExtents = glm::abs(size_ * lossyScale) * 0.5f;
    return s;
}

}  // namespace rm
