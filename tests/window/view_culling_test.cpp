#include "app/window/view_culling.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/window/scene_view.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_fixture.h"

namespace rm::app {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// The fallback camera's view and projection, as the gathering uses them with no camera in the
// scene.
Mat4 FallbackViewProjection() {
    DrawList list;
    SetCamera(list, FallbackCamera(), kWidth, kHeight);
    return list.projection * list.view;
}

// The world x at which the screen's left edge crosses the point (?, Y, Z).
float LeftEdgeX(const Mat4& viewProjection, float y, float z) {
    float inside = 0, outside = -200;  // the camera looks along +z from x = 0
    for (int i = 0; i < 60; ++i) {
        const float mid = 0.5f * (inside + outside);
        const Vec4 clip = viewProjection * Vec4(mid, y, z, 1);
        (clip.x >= -clip.w ? inside : outside) = mid;
    }
    return inside;
}

TEST(ViewFrustum, SeesSpheresThatReachIntoTheViewAndNoOthers) {
    const Mat4 vp = FallbackViewProjection();
    const ViewFrustum frustum(vp, kWidth, kHeight, 0);
    const ViewCamera eye = FallbackCamera();
    const Vec3 ahead = eye.position + eye.rotation * Vec3(0, 0, 20);
    const float edge = LeftEdgeX(vp, ahead.y, ahead.z);
    const struct {
        const char* what;
        Vec3 centre;
        float radius;
        bool seen;
    } cases[] = {
        {"straight ahead", ahead, 0.5f, true},
        {"centre just past the left edge", {edge - 0.3f, ahead.y, ahead.z}, 0.5f, true},
        {"wholly past the left edge", {edge - 0.8f, ahead.y, ahead.z}, 0.5f, false},
        {"far to the right", {40, ahead.y, ahead.z}, 1, false},
        {"behind the camera", eye.position - eye.rotation * Vec3(0, 0, 5), 1, false},
        {"beyond the far plane", eye.position + eye.rotation * Vec3(0, 0, 1100), 10, false},
        {"around the camera", eye.position, 2, true},
    };
    for (const auto& c : cases) EXPECT_EQ(frustum.Sees(c.centre, c.radius), c.seen) << c.what;

    // The margin widens the sides by that many pixels' worth.
    const ViewFrustum widened(vp, kWidth, kHeight, 40);
    EXPECT_TRUE(widened.Sees({edge - 0.8f, ahead.y, ahead.z}, 0.5f));
    // With no usable camera everything is drawn rather than nothing.
    EXPECT_TRUE(ViewFrustum().Sees({1e6f, 0, 0}, 0));
    EXPECT_TRUE(ViewFrustum(Mat4(0.f), kWidth, kHeight).Sees({1e6f, 0, 0}, 0));
}

TEST(ViewFrustum, BoundsFollowTheMeshsShapeAndLargestScale) {
    // A unit cube's corner is sqrt(3) / 2 from its centre; a capsule's tip 1 from it.
    EXPECT_NEAR(BoundingRadius(MeshKind::Cube), 0.866f, 1e-3f);
    EXPECT_GE(BoundingRadius(MeshKind::Capsule), 1.f);
    EXPECT_GE(BoundingRadius(MeshKind::Plane), 5.f * 1.414f);
    const Mat4 stretched = glm::scale(Mat4(1.f), Vec3(1, 4, 2));
    EXPECT_NEAR(BoundingRadius(MeshKind::Sphere, stretched), 2.f, 1e-4f);
}

class ViewCullingSceneTest : public test::EngineTest {
protected:
    void Cube(const std::string& name, Vec3 at) {
        GameObject& o = scene().CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<MeshRenderer>().SetMesh(rm::MeshKind::Cube);
    }
    // Solid meshes in LIST near world x = X (shadows left out).
    static int SolidNear(const DrawList& list, float x) {
        return static_cast<int>(std::count_if(
            list.meshes.begin(), list.meshes.end(), [x](const MeshDraw& m) {
                return !m.softDisc && std::abs(m.model[3].x - x) < 0.01f;
            }));
    }
};

TEST_F(ViewCullingSceneTest, AMeshOutsideTheViewIsLeftOutAndOneAcrossItsEdgeIsKept) {
    const Mat4 vp = FallbackViewProjection();
    const float z = 12, y = 4;  // high enough to cast no shadow
    const float edge = LeftEdgeX(vp, y, z);
    Cube("Across the edge", {edge, y, z});
    Cube("Outside", {edge - 3, y, z});
    Cube("Inside", {0, y, z});
    Frame();
    DrawList list;
    GatherScene(engine, kWidth, kHeight, list);
    EXPECT_EQ(SolidNear(list, edge), 1) << "half on screen: must be drawn";
    EXPECT_EQ(SolidNear(list, edge - 3), 0) << "wholly off screen: must not be sent";
    EXPECT_EQ(SolidNear(list, 0), 1);
}

}  // namespace
}  // namespace rm::app
