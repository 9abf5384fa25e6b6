/*
 * Holds a capsule's radius, height and axis, reports real changes through ShapeChanged, and works
 * out the scaled capsule when the collision world reshapes the collider.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace rm {

void CapsuleCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == height_) return;
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // ScaledShape indexes the scale with this value, so only 0 to 2 may be stored.
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider" +
                   (IsAttached() ? " on " + gameObject().name() : std::string()) + ": direction " +
                   std::to_string(axis) + " is not 0 (x), 1 (y) or 2 (z); it stays " +
                   std::to_string(direction_));
        return;
    }
    if (axis == direction_) return;
    direction_ = axis;
    ShapeChanged();
}

ColliderShape CapsuleCollider::ScaledShape(const Vec3& lossyScale) const {
    const Vec3 s = glm::abs(lossyScale);
    const int a = direction_;
    // The remainder picks the two axes other than a: for a = 1 they are 2 and 0.
    const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.axis = a;
    shape.radius = std::abs(radius_) * across;
    // Radius 0.5 and height 2 along y at scale (1, 3, 2) give radius 1 and half segment 3 - 1 = 2.
    shape.halfSegment = std::max(0.f, std::abs(height_) * s[a] * 0.5f - shape.radius);
    return shape;
}

}  // namespace rm
