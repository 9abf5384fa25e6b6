#include "platform/camera/camera_brain.h"

#include "platform/camera/camera.h"
#include "platform/core/time.h"

namespace rm {

VirtualCamera* CameraBrain::PickLive(const std::vector<VirtualCamera*>& enabled) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : enabled) {
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enableOrder() > best->enableOrder()))
            best = c;
    }
    return best;
}

void CameraBrain::AfterLateUpdate(Engine&) {
    // Placing a camera enables or disables none, so one list serves both passes.
    VirtualCamera::CollectEnabled(enabled_);
    for (VirtualCamera* c : enabled_) c->UpdatePlacement();

    Camera* camera = Camera::main();
    VirtualCamera* next = PickLive(enabled_);
    if (next != live_.get()) {
        live_ = next;
        // Blend only a camera this brain has placed before: a live camera that was destroyed still
        // left it somewhere to blend from, but a new scene's main camera starts with a cut.
        blending_ = next && camera && placed_ == camera && blendTime > 0;
        if (blending_) {
            const Transform& t = camera->transform();
            blendFrom_ = {t.position(), t.rotation(), camera->fieldOfView};
            blendElapsed_ = 0;
            blendDuration_ = blendTime;
        }
        if (next) onLiveCameraChanged.Raise(*next);
    } else if (blending_) {
        blendElapsed_ += Time::deltaTime();
        if (blendElapsed_ >= blendDuration_) blending_ = false;
    }

    VirtualCamera* live = live_.get();
    if (!live || !camera) return;
    const Transform& target = live->transform();
    Pose pose{target.position(), target.rotation(), live->fieldOfView};
    if (blending_) {
        const float x = math::Clamp01(blendElapsed_ / blendDuration_);
        const float w = x * x * (3.f - 2.f * x);
        pose.position = blendFrom_.position + (pose.position - blendFrom_.position) * w;
        pose.rotation = glm::slerp(blendFrom_.rotation, pose.rotation, w);
        pose.fieldOfView = math::LerpUnclamped(blendFrom_.fieldOfView, pose.fieldOfView, w);
    }
    camera->transform().SetPositionAndRotation(pose.position, pose.rotation);
    camera->fieldOfView = pose.fieldOfView;
    placed_ = camera;
}

}  // namespace rm
