#pragma once
// Camera: a perspective view of the world onto the whole screen.
//
// The camera looks along its transform's forward (+z) with its up as up; its scale is ignored.
// Screen points are in pixels of Screen::width() x Screen::height(), origin at the bottom left and
// y up, the same as the pointer's position. A screen point's z is a depth: the distance in world
// units along the camera's forward (not along the ray), so a point behind the camera has z < 0.
//
// Camera::main() is the first enabled camera, in the order they were enabled, on an object tagged
// "MainCamera"; the camera brain places it where the live virtual camera is.

#include <vector>

#include "platform/camera/ray.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"

namespace rm {

class Camera : public Behaviour {
    RM_COMPONENT(Camera)
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    Camera(const Camera& other) = default;

    /// Vertical field of view in degrees.
    float fieldOfView = 60.f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    /// What the window clears the frame to before drawing.
    Color backgroundColor = Color::Hex(0x314D79);

    /// The main camera, or null when no enabled camera is tagged "MainCamera". Valid until the next
    /// destroy.
    static Camera* main();
    /// Every enabled camera, in the order enabled. Pointers are valid until the next destroy.
    static std::vector<Camera*> allCameras();

    /// Screen width over height.
    static float aspect();
    static int pixelWidth();
    static int pixelHeight();

    /// World to the camera's view space in the renderer's convention (looking down -z).
    Mat4 worldToCameraMatrix() const;
    /// View space to clip space (OpenGL depth range).
    Mat4 projectionMatrix() const;

    /// WORLD in pixels (x, y) and depth along the forward (z).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// The world point under screen pixel (x, y) at depth z along the forward.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// As the two above, with x and y as fractions of the screen (0 to 1).
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// The ray from the near plane through screen pixel (x, y), pointing away from the camera.
    Ray ScreenPointToRay(const Vec2& screen) const;
    Ray ScreenPointToRay(const Vec3& screen) const { return ScreenPointToRay(Vec2(screen)); }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The view-space direction through a viewport point, scaled to depth 1.
    Vec3 ViewDirection(const Vec2& viewport) const;
};

}  // namespace rm
