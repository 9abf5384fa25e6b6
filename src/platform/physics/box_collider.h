#pragma once
// BoxCollider: a box of SIZE (edge lengths in local units) around the collider's centre.

#include "platform/physics/collider.h"

namespace rm {

class BoxCollider final : public Collider {
    RM_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    Vec3 size() const { return size_; }
    /// Edge lengths in local units; negative lengths are taken as their size.
    void SetSize(const Vec3& size);

    ColliderShape ScaledShape(const Vec3& lossyScale) const override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace rm
