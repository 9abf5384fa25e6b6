#include "platform/camera/virtual_camera.h"

#include <algorithm>

namespace rm {

namespace {
// Handles to the enabled virtual cameras; each leaves in its OnDisable, which a destroy runs first.
std::vector<Ref<VirtualCamera>>& Registry() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}
uint64_t g_enableCounter = 0;
}  // namespace

void VirtualCamera::OnEnable() {
    enableOrder_ = ++g_enableCounter;
    Registry().push_back(Ref<VirtualCamera>(this));
}

void VirtualCamera::OnDisable() {
    std::erase_if(Registry(),
                  [this](const Ref<VirtualCamera>& c) { return c.get() == this || !c; });
}

std::vector<VirtualCamera*> VirtualCamera::Enabled() {
    std::vector<VirtualCamera*> out;
    CollectEnabled(out);
    return out;
}

void VirtualCamera::CollectEnabled(std::vector<VirtualCamera*>& out) {
    out.clear();
    for (const Ref<VirtualCamera>& c : Registry())
        if (VirtualCamera* camera = c.get()) out.push_back(camera);
}

void VirtualCamera::UpdatePlacement() {
    Transform& self = transform();
    Vec3 position = self.position();
    if (const Transform* target = follow.get())
        position = target->position() +
                   (followInTargetSpace ? target->rotation() * followOffset : followOffset);
    self.SetPosition(position);
    if (const Transform* target = lookAt.get()) {
        const Vec3 toTarget = target->position() + lookAtOffset - position;
        // Standing on the target leaves no direction to face; keep the last one.
        if (glm::length(toTarget) > 1e-5f) self.SetRotation(math::LookRotation(toTarget));
    }
}

}  // namespace rm
