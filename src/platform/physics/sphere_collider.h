#pragma once
// SphereCollider: a sphere of RADIUS around the collider's centre. A non-uniform scale makes it
// no ellipsoid: the largest scale axis sets the radius.

#include "platform/physics/collider.h"

namespace rm {

class SphereCollider final : public Collider {
    RM_COMPONENT(SphereCollider)
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider& other) = default;

    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderShape ScaledShape(const Vec3& lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace rm
