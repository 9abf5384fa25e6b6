/*
 * Checks the camera's projection against hand-worked points, against its own inverse and against
 * its matrices, and then how the main camera is chosen. World, viewport and screen conversions
 * share one convention: x and y are the place in the picture and z is the depth along the camera's
 * forward. The screen size is shared state, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace rm {
namespace {

using test::EngineTest;

using test::ExpectNear;

class CameraTest : public EngineTest {
protected:
    // The size set through Screen is static and would otherwise carry over into the next test.
    ~CameraTest() override { Screen::Reset(); }
    Camera& MakeCamera(const char* name = "Main Camera", bool tagged = true) {
        GameObject& o = scene().CreateObject(name);
        if (tagged) o.SetTag(Camera::kMainCameraTag);
        return o.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, KnownPointsLandWhereThePerspectivePutsThem) {
    Screen::SetSize(1000, 500);  // aspect 2
    Camera& cam = MakeCamera();
    cam.fieldOfView = 90;  // tan(45) = 1: at depth d the screen spans +-d up and +-2d across
    ExpectNear(cam.WorldToScreenPoint({0, 0, 5}), {500, 250, 5});
    // At depth 5 the picture reaches 5 up and 10 across, so this point is exactly the top right
    // corner. The next one is half way to the left and bottom edges: 500 - 250 = 250 and 250 - 125
    // = 125.
    ExpectNear(cam.WorldToScreenPoint({10, 5, 5}), {1000, 500, 5});
    ExpectNear(cam.WorldToScreenPoint({-5, -2.5f, 5}), {250, 125, 5});
    // Behind the camera the depth is negative.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -3}).z, 0.f);
}

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    struct Pose {
        Vec3 position;
        Vec3 euler;
        float fov;
    };
    const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}, 60},
                          {{3, 8, -12}, {30, 20, 0}, 45},
                          {{-5, 2, 40}, {10, 200, 15}, 75}};
    // The point (-7, 3, 5) is outside the picture for all three poses, so the conversions must not
    // clamp to the screen if the round trip is to hold.
    const Vec3 points[] = {{0, 0, 10}, {1.5f, -2, 20}, {-7, 3, 5}, {30, 4, 60}};
    Camera& cam = MakeCamera();
    for (const Pose& pose : poses) {
        cam.transform().SetPosition(pose.position);
        cam.transform().SetEulerAngles(pose.euler);
        cam.fieldOfView = pose.fov;
        for (Vec3 local : points) {
            const Vec3 world = cam.transform().TransformPoint(local);  // in front of the camera
            const Vec3 screen = cam.WorldToScreenPoint(world);
            // The camera's scale is one, so the local z is the depth whatever the pose.
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            ExpectNear(cam.ScreenToWorldPoint(screen), world, 2e-3f);
            ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(world)), world, 2e-3f);
        }
        // And screen to world to screen, from pixels.
        for (Vec3 screen : {Vec3(0, 0, 1), Vec3(540, 960, 7), Vec3(123.5f, 801, 30)})
            ExpectNear(cam.WorldToScreenPoint(cam.ScreenToWorldPoint(screen)), screen, 5e-3f);
    }
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenConversions) {
    Camera& cam = MakeCamera();
    cam.transform().SetPosition({2, 6, -10});
    cam.transform().SetEulerAngles({25, 340, 0});
    // The matrices apply to column vectors from the right: world to camera first, then projection.
    const Mat4 clip = cam.projectionMatrix() * cam.worldToCameraMatrix();
    for (Vec3 world : {Vec3(0, 0, 0), Vec3(4, 1, 8), Vec3(-3, 2, 15)}) {
        const Vec4 c = clip * Vec4(world, 1);
        const Vec3 viewport = cam.WorldToViewportPoint(world);
        // Dividing by w gives -1 to 1 across the picture, and (n + 1) / 2 maps that to the
        // viewport's 0 to 1, so 0 becomes 0.5.
        EXPECT_NEAR((c.x / c.w + 1) / 2, viewport.x, 1e-4f);
        EXPECT_NEAR((c.y / c.w + 1) / 2, viewport.y, 1e-4f);
        EXPECT_NEAR(c.w, viewport.z, 1e-3f);  // the clip w is the depth along the forward
    }
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndPassesThroughThePixel) {
    Camera& cam = MakeCamera();
    cam.transform().SetPosition({0, 10, -5});
    cam.transform().SetEulerAngles({40, 15, 0});
    for (Vec2 pixel : {Vec2(270, 480), Vec2(0, 0), Vec2(540, 960), Vec2(400, 100)}) {
        const Ray ray = cam.ScreenPointToRay(pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
        ExpectNear(ray.origin, cam.ScreenToWorldPoint({pixel, cam.nearClipPlane}));
        const Vec3 far = cam.ScreenToWorldPoint({pixel, 50});
        // GetPoint takes a distance along the ray, while the 50 above is a depth. Away from the
        // middle the ray is slanted and the two differ, so the distance is measured between the
        // points.
        ExpectNear(ray.GetPoint(glm::length(far - ray.origin)), far, 1e-2f);
    }
    ExpectNear(cam.ScreenPointToRay(Vec2(270, 480)).direction, cam.transform().forward());
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = MakeCamera("Minimap", false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), &first);
    // An untagged camera is listed too, though it is never main. The extra parentheses keep the
    // macro from splitting the braced list at its commas.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&other, &first, &second}));

    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.SetEnabled(true);  // enabled again, it now comes after the second
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
    DestroyImmediate(&first.gameObject());
    // Nothing qualifies now: the second camera's object is inactive, and the one still enabled has
    // no tag.
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace rm
