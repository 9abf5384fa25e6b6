#pragma once
// The level editor's cameras: a free camera that orbits, pans and zooms about a point, and the
// track view, which looks down onto the track from above, lined up with it. Both give the
// window's ViewCamera, and a ray through any pixel for picking.

#include "app/window/scene_view.h"
#include "platform/math/math.h"

namespace rm::app {

struct ScreenRay {
    Vec3 origin;
    Vec3 direction;  // unit
};

struct EditorCamera {
    Vec3 target{0, 0, 20};
    float yaw = 0;     // degrees; 0 looks along +z
    float pitch = 38;  // degrees down from level
    float distance = 34;
    bool trackView = false;

    ViewCamera View() const;
    /// Turns about the target by a drag of DX, DY pixels.
    void Orbit(float dx, float dy);
    /// Slides the target with a drag of DX, DY pixels, in the view's plane.
    void Pan(float dx, float dy);
    /// Closer (positive STEPS) or further.
    void Zoom(float steps);
};

/// The ray from CAMERA through pixel (X, Y) of a WIDTH x HEIGHT view, Y from the top.
ScreenRay RayThrough(const ViewCamera& camera, int width, int height, float x, float y);
/// Where RAY meets the level plane at HEIGHT; false when it runs away from it.
bool HitLevel(const ScreenRay& ray, float height, Vec3& at);
/// The pixel (Y from the top) where WORLD shows; false behind the camera.
bool PixelOf(const ViewCamera& camera, int width, int height, const Vec3& world, Vec2& pixel);

}  // namespace rm::app
