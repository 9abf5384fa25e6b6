#include "player/runner_view.h"

#include "platform/camera/camera.h"
#include "player/player_controller.h"

namespace {
/// Height of the middle of the character's body above its feet (its collider's centre).
constexpr float kRunnerMiddleHeight = 1.f;
}  // namespace

bool IsRunnerInView(const rm::Camera& camera, const PlayerController& runner) {
    const rm::Transform& t = runner.transform();
    const rm::Vec3 middle = t.position() + t.up() * kRunnerMiddleHeight;
    const rm::Vec3 v = camera.WorldToViewportPoint(middle);
    if (v.z <= 0.f) return false;  // behind the camera
    return v.x >= 0.f && v.x <= 1.f && v.y >= 0.f && v.y <= 1.f;
}
