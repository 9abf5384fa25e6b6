/*
 * Drives a follower along a spline and checks its percent, position, rotation and end event.
 * Frames advance it by speed times game time, divided by the track length, while SetPercent places
 * it at once without waiting for a frame. The fixture supplies a straight track where percent p
 * lies at z = 20p, so expected positions can be worked out by hand. Later tests bend the track,
 * destroy it, or copy the follower.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace rm {
namespace {

using test::EngineTest;

using test::ExpectNear;

// With 20 units of track and a speed of 2, the follower gains 0.1 of the track per second, which
// is 60 frames. Tests that change the speed scale from that.
class SplineFollowerTest : public EngineTest {
protected:
    SplineFollowerTest() {
        spline = &scene().CreateObject("track").AddComponent<Spline>();
        spline->SetPoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});  // 20 units straight along +z
        follower = &scene().CreateObject("runner").AddComponent<SplineFollower>();
        follower->spline = spline;
        follower->followSpeed = 2;
    }
    // Plain pointers to components on scene objects: once a test destroys the track, this one must
    // not be used again.
    Spline* spline;
    SplineFollower* follower;
};

TEST_F(SplineFollowerTest, TravelsAtTheFollowSpeedAndCanBeSetBack) {
    Frames(180);  // 3 s at 2 units/s
    EXPECT_NEAR(follower->GetPercent(), 0.3f, 1e-4f);
    ExpectNear(follower->transform().position(), {0, 0, 6});

    // Set back, as a knockback does: placed at once, then on from there.
    follower->SetPercent(0.1f);
    ExpectNear(follower->transform().position(), {0, 0, 2});
    Frames(60);
    EXPECT_NEAR(follower->GetPercent(), 0.2f, 1e-4f);
}

TEST_F(SplineFollowerTest, MovesByGameTimeAndStopsAtTheEnds) {
    struct Case {
        const char* name;
        float speed, timeScale, startPercent;
        int frames;
        float percent;
    };
    // Half speed: 120 frames are 2 s, but 1 s of game time, so 2 / 20 = 0.1. Backwards: 0.5 - 4 /
    // 20 = 0.3. At the ends the sum overshoots, 0.1 - 8 / 20 = -0.3 and 0.9 + 20 / 20 = 1.9, and
    // is held at 0 and 1.
    const Case cases[] = {
        {"half speed in game time", 2, 0.5f, 0, 120, 0.1f},
        {"stands still at time scale 0", 2, 0, 0.4f, 120, 0.4f},
        {"negative speed runs back", -4, 1, 0.5f, 60, 0.3f},
        {"stops at the start", -4, 1, 0.1f, 120, 0},
        {"stops at the end", 10, 1, 0.9f, 120, 1},
        {"speed 0 stays", 0, 1, 0.25f, 60, 0.25f},
    };
    for (const Case& c : cases) {
        follower->followSpeed = c.speed;
        Time::SetTimeScale(c.timeScale);
        // The cases share one follower, so its start has to be set again before the frames run.
        follower->SetPercent(c.startPercent);
        Frames(c.frames);
        EXPECT_NEAR(follower->GetPercent(), c.percent, 1e-4f) << c.name;
        ExpectNear(follower->transform().position(), {0, 0, c.percent * 20});
    }
    // The time scale is set through a static call, not on the follower, so it is put back to 1 at
    // the end.
    Time::SetTimeScale(1);
}

TEST_F(SplineFollowerTest, FollowOffDoesNotMoveButSetPercentStillPlaces) {
    follower->follow = false;
    Frames(60);
    EXPECT_EQ(follower->GetPercent(), 0.f);
    follower->SetPercent(0.5f);
    ExpectNear(follower->transform().position(), {0, 0, 10});
    Frames(60);
    EXPECT_EQ(follower->GetPercent(), 0.5f);
}

TEST_F(SplineFollowerTest, EndOfTheTrackIsAnnouncedOncePerArrival) {
    int ends = 0;
    // Declared after the counter, so it is destroyed before the variable its callback captures.
    rm::Subscriptions listening;
    listening.Add(follower->onEndReached, [&] { ++ends; });
    follower->followSpeed = 20;
    // At 20 units/s the end comes after 1 s; the second second is spent resting there and must not
    // announce it again. From 0.5 the next arrival takes half a second.
    Frames(120);
    EXPECT_EQ(ends, 1);
    follower->SetPercent(0.5f);
    Frames(60);
    EXPECT_EQ(ends, 2);
}

TEST_F(SplineFollowerTest, TurnsAlongTheTrackAndKeepsItsOffsetInTheTracksFrame) {
    // A bend from +z to +x.
    spline->SetPoints({{0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {30, 0, 20}});
    follower->offset = {1, 0.5f, 0};  // right of the track and above it
    for (float p : {0.f, 0.3f, 0.5f, 0.8f, 1.f}) {
        follower->SetPercent(p);
        const Transform& t = follower->transform();
        const Vec3 tangent = spline->TangentAtPercent(p);
        ExpectNear(t.forward(), tangent);
        ExpectNear(t.up(), {0, 1, 0});
        // Up cross tangent points right of the track: for a tangent of +z it is +x. The offset's x
        // of 1 goes along it and its y of 0.5 straight up, which works because this track is
        // level.
        ExpectNear(t.position(), spline->PointAtPercent(p) + glm::cross(Vec3(0, 1, 0), tangent) +
                                     Vec3(0, 0.5f, 0));
    }
    follower->SetPercent(1);
    ExpectNear(follower->transform().forward(), {1, 0, 0});

    follower->applyRotation = false;
    // The identity rotation faces +z, so still facing +z after SetPercent shows that it placed the
    // object without turning it.
    follower->transform().SetRotation(Quat(1, 0, 0, 0));
    follower->SetPercent(0.5f);
    ExpectNear(follower->transform().forward(), {0, 0, 1});
}

TEST_F(SplineFollowerTest, LosingTheTrackLeavesTheObjectWhereItIs) {
    Frames(60);
    const Vec3 where = follower->transform().position();
    DestroyImmediate(&spline->gameObject());
    Frames(10);
    // With no track left the percent reads 0, though the follower had reached 0.1; the transform
    // keeps its last position.
    EXPECT_EQ(follower->GetPercent(), 0.f);
    ExpectNear(follower->transform().position(), where);
}

TEST_F(SplineFollowerTest, CopyFollowsTheSameTrackWithoutTheOriginalsListeners) {
    int ends = 0;
    rm::Subscriptions listening;
    listening.Add(follower->onEndReached, [&] { ++ends; });
    follower->SetPercent(0.5f);
    SplineFollower* copy = Instantiate(*follower);
    ASSERT_NE(copy, nullptr);
    // The copy points at the same spline object, not at a duplicate of it. Speed and percent carry
    // over as well, but the listener list starts empty.
    EXPECT_EQ(copy->spline.get(), spline);
    EXPECT_EQ(copy->followSpeed, 2.f);
    EXPECT_EQ(copy->GetPercent(), 0.5f);
    EXPECT_EQ(copy->onEndReached.Count(), 0u);
}

}  // namespace
}  // namespace rm
