#pragma once
// CameraBrain: after every LateUpdate it picks the live virtual camera and puts the main camera
// (Camera::main()) where that one is, with its field of view.
//
// Live: the enabled virtual camera with the highest priority; among equal priorities the one
// enabled most recently. When the live camera changes, the main camera blends from where it was to
// the new one over blendTime seconds of game time (eased in and out; 0 cuts). A main camera the
// brain has not placed before (the first, or a new scene's) is cut to the live camera. With no
// virtual camera enabled the main camera stays where it is.

#include <vector>

#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace rm {

class CameraBrain : public EngineSystem {
public:
    /// Seconds of game time a change of live camera takes; 0 cuts.
    float blendTime = 0.5f;

    /// The live virtual camera, or null. Valid until the next destroy.
    VirtualCamera* liveCamera() const { return live_.get(); }
    bool isBlending() const { return blending_; }

    /// Raised when a new virtual camera goes live, with it (valid during the call).
    Event<VirtualCamera&> onLiveCameraChanged;

    void AfterLateUpdate(Engine& engine) override;

private:
    struct Pose {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 60.f;
    };
    static VirtualCamera* PickLive(const std::vector<VirtualCamera*>& enabled);

    Ref<VirtualCamera> live_;
    Ref<Camera> placed_;  // the main camera last put at a live camera
    bool blending_ = false;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
    Pose blendFrom_;
    std::vector<VirtualCamera*> enabled_;  // this frame's enabled cameras, kept for its storage
};

}  // namespace rm
