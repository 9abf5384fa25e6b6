#pragma once
// VirtualCamera: a place the main camera can be, with a priority. The camera brain shows the live
// one: the enabled virtual camera with the highest priority, and among equals the one enabled most
// recently. Game code switches views by changing priorities, not by moving the camera.
//
// Each frame, after LateUpdate, every enabled virtual camera moves its own object: to its Follow
// target plus followOffset (in world axes, or turned with the target when followInTargetSpace),
// and, with a LookAt target, turns to face that target plus lookAtOffset. Without targets it stays
// where its object is, so a virtual camera can also be placed by hand or carried by a parent.

#include <cstdint>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/math/math.h"

namespace rm {

class VirtualCamera : public Behaviour {
    RM_COMPONENT(VirtualCamera)
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other) = default;

    int priority = 10;
    Ref<Transform> follow;
    Vec3 followOffset{0, 0, -10};
    /// Turn followOffset with the follow target's rotation (a camera that stays behind a runner
    /// through the track's bends) instead of keeping it in world axes.
    bool followInTargetSpace = false;
    Ref<Transform> lookAt;
    Vec3 lookAtOffset{0, 0, 0};
    /// The lens the main camera takes while this one is live (vertical, degrees).
    float fieldOfView = 60.f;

    /// Moves this object to where the follow and look-at targets put it (the brain calls it).
    void UpdatePlacement();
    /// Increases each time any virtual camera is enabled; the brain breaks priority ties with it.
    uint64_t enableOrder() const { return enableOrder_; }

    /// Every enabled virtual camera, in no particular order. Valid until the next destroy.
    static std::vector<VirtualCamera*> Enabled();
    /// The same into OUT (cleared first), whose storage a caller keeps from frame to frame.
    static void CollectEnabled(std::vector<VirtualCamera*>& out);

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enableOrder_ = 0;
};

}  // namespace rm
