/*
 * Keeps the list of enabled cameras and converts points between the world, the screen and the
 * renderer's spaces. Enabling appends a camera and disabling removes it, which gives main() and
 * allCameras() their order. The pixel conversions wrap the viewport ones and scale by the screen
 * size, while ViewDirection holds the lens maths for going from the screen back into the world.
 * Transform, field of view and screen size are read on each call, so changes take effect at once.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"

namespace rm {

namespace {
// The enabled cameras in enable order. Entries are handles, and a camera leaves in OnDisable
// (which every destroy runs first), so nothing here outlives its camera.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Keeps a depth away from zero so that a point in the camera's own plane projects far off
// screen instead of dividing by zero.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    // The sign is kept so that a point just behind the plane stays on its own side; exactly zero
    // counts as in front.
    return std::fabs(z) < kMin ? (z < 0 ? -kMin : kMin) : z;
}
}  // namespace

void Camera::OnEnable() { Enabled().push_back(Ref<Camera>(this)); }

void Camera::OnDisable() {
    auto& cameras = Enabled();
    // Handles that have gone null are dropped in the same pass.
    std::erase_if(cameras, [this](const Ref<Camera>& c) { return c.get() == this || !c; });
}

Camera* Camera::main() {
    // Tags are compared on each call, so retagging a camera counts from the next call on.
    for (const Ref<Camera>& c : Enabled())
        if (Camera* camera = c.get(); camera && camera->CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : Enabled())
        if (Camera* camera = c.get()) out.push_back(camera);
    return out;
}

int Camera::pixelWidth() { return Screen::width(); }
int Camera::pixelHeight() { return Screen::height(); }
float Camera::aspect() {
    // The casts come before the division, since whole numbers would turn 1920 / 1080 into 1
    // instead of about 1.78.
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Leaving the transform's scale out keeps this a rigid motion. The z flip comes after the
    // inverse, so a point 5 units ahead ends at z = -5.
    const Mat4 cameraToWorld = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    // Our forward is +z; the renderer's view space looks down -z.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::ViewDirection(const Vec2& viewport) const {
    // With a 60 degree field of view tanHalf is about 0.577: the screen centre (0.5, 0.5) gives
    // (0, 0, 1) and the top edge gives y = 0.577. Because z is 1, multiplying the result by a
    // depth lands exactly at that depth.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {(viewport.x * 2.f - 1.f) * tanHalf * aspect(), (viewport.y * 2.f - 1.f) * tanHalf, 1.f};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Transform& t = transform();
    const Vec3 view = glm::inverse(t.rotation()) * (world - t.position());
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float z = SafeDepth(view.z);
    const float ndcX = view.x / (z * tanHalf * aspect());
    const float ndcY = view.y / (z * tanHalf);
    // The true depth is returned, not the adjusted one, so callers can test its sign. For points
    // behind the camera the negative divisor mirrors x and y, so check z before using them.
    return {(ndcX + 1.f) * 0.5f, (ndcY + 1.f) * 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * (ViewDirection(Vec2(viewport)) * viewport.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Transform& t = transform();
    const Vec3 view = ViewDirection({screen.x / static_cast<float>(pixelWidth()),
                                     screen.y / static_cast<float>(pixelHeight())});
    const Vec3 direction = t.rotation() * view;
    // The origin uses the direction before normalising, while its forward part is still 1, which
    // puts it on the flat near plane even at the screen corners. A unit vector would fall short of
    // the plane there.
    return {t.position() + direction * nearClipPlane, glm::normalize(direction)};
}

}  // namespace rm
