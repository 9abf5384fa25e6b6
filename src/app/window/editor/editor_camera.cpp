/*
 * Turns the editor's yaw, pitch, distance and target into a ViewCamera, and converts between
 * window pixels and points in the world. Drags and wheel steps change the stored fields, and View
 * derives the camera from them afresh. RayThrough and PixelOf share one view-projection matrix, so
 * picking and drawing marks agree; a ray can then be passed to HitLevel to find a point on a level
 * plane.
 */
#include "app/window/editor/editor_camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace rm::app {

namespace {

Vec3 Forward(float yaw, float pitch) {
    const float y = glm::radians(yaw), p = glm::radians(pitch);
    // Positive pitch looks down: yaw 0 and pitch 0 give (0, 0, 1), and pitch 90 would give (0, -1,
    // 0).
    return {std::sin(y) * std::cos(p), -std::sin(p), std::cos(y) * std::cos(p)};
}

Mat4 ViewProjection(const ViewCamera& camera, int width, int height) {
    DrawList list;
    SetCamera(list, camera, width, height);
    return list.projection * list.view;
}

}  // namespace

ViewCamera EditorCamera::View() const {
    ViewCamera v;
    // The track view overrides pitch and distance only in these locals, so the free camera comes
    // back as it was left.
    const float p = trackView ? 72.f : pitch;
    const float d = trackView ? std::max(distance, 55.f) : distance;
    const Vec3 forward = Forward(yaw, p);
    // Backing off along the view direction keeps the target in the centre. The default fields put
    // the camera at about (0, 20.9, -6.8).
    v.position = target - forward * d;
    v.rotation = math::LookRotation(forward);
    v.fieldOfView = 50;
    v.nearClip = 0.3f;
    v.farClip = 1000;
    return v;
}

void EditorCamera::Orbit(float dx, float dy) {
    yaw += dx * 0.3f;
    // A 100 pixel drag tilts by 25 degrees. The limits keep the camera above its target and short
    // of looking straight down.
    pitch = std::clamp(pitch + dy * 0.25f, 5.f, 89.f);
}

void EditorCamera::Pan(float dx, float dy) {
    const float y = glm::radians(yaw);
    const Vec3 right(std::cos(y), 0, -std::sin(y));
    const Vec3 ahead(std::sin(y), 0, std::cos(y));
    // The step grows with distance: at 34, a 100 pixel drag moves the target 8.5 units. Its height
    // never changes.
    const float scale = distance * 0.0025f;
    target += (-dx * right + dy * ahead) * scale;
}

// Each step multiplies the distance, so one step in from 34 gives 29.92.
void EditorCamera::Zoom(float steps) { distance = std::clamp(distance * std::pow(0.88f, steps), 4.f, 400.f); }

ScreenRay RayThrough(const ViewCamera& camera, int width, int height, float x, float y) {
    const Mat4 inverse = glm::inverse(ViewProjection(camera, width, height));
    // Pixels become clip coordinates from -1 to 1: x 200 in a width of 800 gives -0.5. A
    // zero-sized view is treated as one pixel to avoid dividing by zero.
    const float nx = 2.f * x / static_cast<float>(std::max(width, 1)) - 1.f;
    const float ny = 1.f - 2.f * y / static_cast<float>(std::max(height, 1));
    Vec4 nearPoint = inverse * Vec4(nx, ny, -1, 1);
    Vec4 farPoint = inverse * Vec4(nx, ny, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    // The origin lies on the near plane, not at the camera's position.
    return {Vec3(nearPoint), glm::normalize(Vec3(farPoint) - Vec3(nearPoint))};
}

bool HitLevel(const ScreenRay& ray, float height, Vec3& at) {
    if (std::fabs(ray.direction.y) < 1e-5f) return false;
    const float t = (height - ray.origin.y) / ray.direction.y;
    // From height 20 with a direction y of -0.5, level 0 is met at t = 40. A zero or negative t
    // means the plane is not ahead, and the output stays untouched.
    if (t <= 0) return false;
    at = ray.origin + ray.direction * t;
    return true;
}

bool PixelOf(const ViewCamera& camera, int width, int height, const Vec3& world, Vec2& pixel) {
    const Vec4 clip = ViewProjection(camera, width, height) * Vec4(world, 1);
    // Dividing by a w near zero or below would give a mirrored or huge position. Points off to the
    // side still pass, with pixels outside the view.
    if (clip.w <= 1e-5f) return false;
    pixel = {(clip.x / clip.w + 1.f) * 0.5f * static_cast<float>(width),
             (1.f - clip.y / clip.w) * 0.5f * static_cast<float>(height)};
    return true;
}

}  // namespace rm::app
