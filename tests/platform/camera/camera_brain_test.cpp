/*
 * Runs the camera brain frame by frame and checks which virtual camera it makes live and where it
 * puts the real one. The fixture adds the brain to the engine and a tagged main camera to the
 * scene. A test then creates virtual cameras, changes priorities, enabled states or targets, calls
 * Frame() so that the brain takes the changes in, and checks the result.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace rm {
namespace {

using test::EngineTest;

using test::ExpectNear;

class CameraBrainTest : public EngineTest {
protected:
    CameraBrainTest() : brain(engine.AddSystem<CameraBrain>()) {
        // With no blend time a switch is complete after one Frame(), so tests can compare exact
        // positions; the tests about blending set it to 1 themselves.
        brain.blendTime = 0;
        GameObject& o = scene().CreateObject("Main Camera");
        o.SetTag(Camera::kMainCameraTag);
        camera = &o.AddComponent<Camera>();
    }
    VirtualCamera& MakeVirtual(const char* name, int priority, Vec3 position) {
        GameObject& o = scene().CreateObject(name);
        o.transform().SetPosition(position);
        VirtualCamera& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        return v;
    }
    CameraBrain& brain;
    Camera* camera;
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndFollowsPriorityChanges) {
    VirtualCamera& magnet = MakeVirtual("magnetCam", 10, {0, 5, -10});
    VirtualCamera& gun = MakeVirtual("gunCam", 5, {3, 6, -8});
    VirtualCamera& start = MakeVirtual("levelStartCam", 20, {0, 2, -4});
    start.fieldOfView = 40;
    Frame();
    EXPECT_EQ(brain.liveCamera(), &start);
    ExpectNear(camera->transform().position(), {0, 2, -4});
    EXPECT_EQ(camera->fieldOfView, 40.f);

    // The order of a level: the start camera hands over, then the phases swap priorities.
    start.priority = 0;
    Frame();
    EXPECT_EQ(brain.liveCamera(), &magnet);
    ExpectNear(camera->transform().position(), {0, 5, -10});
    magnet.priority = 5;
    gun.priority = 10;
    Frame();
    EXPECT_EQ(brain.liveCamera(), &gun);
    ExpectNear(camera->transform().position(), {3, 6, -8});
    VirtualCamera& end = MakeVirtual("levelEndCam", 0, {0, 20, 0});
    end.priority = 100;
    Frame();
    EXPECT_EQ(brain.liveCamera(), &end);
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheMostRecentlyEnabled) {
    VirtualCamera& a = MakeVirtual("a", 10, {1, 0, 0});
    VirtualCamera& b = MakeVirtual("b", 10, {2, 0, 0});
    Frame();
    EXPECT_EQ(brain.liveCamera(), &b);
    // No frame runs between the two calls, yet enabling again makes a the newest of the two, ahead
    // of b, although b was created later.
    a.SetEnabled(false);
    a.SetEnabled(true);
    Frame();
    EXPECT_EQ(brain.liveCamera(), &a);
    a.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(brain.liveCamera(), &b);
    // a is still inactive, so destroying b leaves no candidate and the live camera becomes null.
    DestroyImmediate(&b.gameObject());
    Frame();
    EXPECT_EQ(brain.liveCamera(), nullptr);
    ExpectNear(camera->transform().position(), {2, 0, 0});  // stays where it was last put
}

TEST_F(CameraBrainTest, FollowsAndLooksAtItsTargetsWithOffsets) {
    GameObject& runner = scene().CreateObject("runner");
    VirtualCamera& v = MakeVirtual("cam", 10, {0, 0, 0});
    v.follow = &runner.transform();
    v.followOffset = {0, 4, -6};
    v.lookAt = &runner.transform();
    v.lookAtOffset = {0, 1, 0};
    runner.transform().SetPosition({2, 0, 30});
    Frame();
    // The runner at (2, 0, 30) plus the offset (0, 4, -6) gives (2, 4, 24); from there the look-at
    // point (2, 1, 30) lies along (0, -3, 6).
    ExpectNear(camera->transform().position(), {2, 4, 24});
    ExpectNear(camera->transform().forward(), glm::normalize(Vec3(0, -3, 6)));

    // In the target's frame the offset turns with it: behind a runner that turned right is -x.
    runner.transform().SetEulerAngles({0, 90, 0});
    v.followInTargetSpace = true;
    Frame();
    // A yaw of 90 turns the offset (0, 4, -6) into (-6, 4, 0), and adding (2, 0, 30) gives (-4, 4,
    // 30).
    ExpectNear(camera->transform().position(), {-4, 4, 30});
    ExpectNear(camera->WorldToScreenPoint({2, 1, 30}), {270, 480, glm::length(Vec3(6, -3, 0))});
}

TEST_F(CameraBrainTest, BlendsToANewLiveCameraOverTheBlendTime) {
    brain.blendTime = 1;
    VirtualCamera& a = MakeVirtual("a", 10, {0, 0, 0});
    VirtualCamera& b = MakeVirtual("b", 5, {10, 0, 0});
    b.fieldOfView = 30;
    Frame();
    EXPECT_FALSE(brain.isBlending());  // the first camera is cut to
    ExpectNear(camera->transform().position(), {0, 0, 0});

    // Listening starts after the first frame, so the cut to a is not counted and the one change
    // expected is to b.
    int changes = 0;
    rm::Subscriptions listening;
    listening.Add(brain.onLiveCameraChanged, [&](VirtualCamera& live) {
        ++changes;
        EXPECT_EQ(&live, &b);
    });
    b.priority = 20;
    Frame();
    EXPECT_EQ(brain.liveCamera(), &b);
    EXPECT_TRUE(brain.isBlending());
    EXPECT_EQ(changes, 1);
    Frames(30);  // half way in time, and an ease in and out is half way there too
    EXPECT_NEAR(camera->transform().position().x, 5.f, 0.05f);
    EXPECT_NEAR(camera->fieldOfView, 45.f, 0.2f);
    // 30 + 31 frames go one past the 60 that make up the second, so the blend has ended and the
    // values are exact.
    Frames(31);
    EXPECT_FALSE(brain.isBlending());
    ExpectNear(camera->transform().position(), {10, 0, 0});
    EXPECT_EQ(camera->fieldOfView, 30.f);
    (void)a;
}

TEST_F(CameraBrainTest, ANewMainCameraIsCutToTheLiveCamera) {
    brain.blendTime = 1;
    MakeVirtual("a", 10, {0, 0, 0});
    VirtualCamera& b = MakeVirtual("b", 5, {10, 0, 0});
    Frame();
    DestroyImmediate(&camera->gameObject());
    Frame();  // no main camera: nothing to place, and nothing breaks
    GameObject& o = scene().CreateObject("New Camera");
    o.SetTag(Camera::kMainCameraTag);
    camera = &o.AddComponent<Camera>();
    // b takes over in the same frame in which the new camera is first seen. With a blend time of 1
    // a switch would normally blend, but a fresh camera has no earlier view to blend from, so it
    // goes straight to b.
    b.priority = 20;
    Frame();
    EXPECT_FALSE(brain.isBlending());
    ExpectNear(camera->transform().position(), {10, 0, 0});
}

}  // namespace
}  // namespace rm
