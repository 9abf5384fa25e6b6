#pragma once
// CapsuleCollider: a capsule along one local axis (DIRECTION 0 = x, 1 = y, 2 = z) around the
// collider's centre. HEIGHT is the whole length, caps included; a height below twice the radius
// gives a sphere. The scale along the axis stretches the height, the larger of the two other
// scale axes sets the radius.

#include "platform/physics/collider.h"

namespace rm {

class CapsuleCollider final : public Collider {
    RM_COMPONENT(CapsuleCollider)
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider& other) = default;

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    /// 0 = x, 1 = y, 2 = z; other values are refused with an error and change nothing.
    void SetDirection(int axis);

    ColliderShape ScaledShape(const Vec3& lossyScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace rm
