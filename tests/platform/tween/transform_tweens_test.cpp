/*
 * Starts tweens on transforms, steps frames of 1/60 s and compares what the transform then reads
 * with the expected value. A parameterised table takes one property per row; the tests after it
 * cover easing, relative ends, bounces, punches, jumps, speed-based durations and several tweens
 * on one target. End values are compared a few frames after the duration is over, so that rounding
 * in the last step does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tween_fixture.h"

namespace rm {
namespace {

using test::ExpectNear;
using test::TweenTest;

// Each property is tweened on a child of a moved, turned and scaled parent, so that world and
// local values differ and a tween writing the wrong one shows.
struct PropertyCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    Tween (*start)(Transform&);
    Vec3 (*read)(const Transform&);
    Vec3 expected;
};

Vec3 Pos(const Transform& t) { return t.position(); }
Vec3 LocalPos(const Transform& t) { return t.localPosition(); }
// Rotations are compared by where they turn +z, since a quaternion and its negative are the same
// rotation but differ number by number.
Vec3 Forward(const Transform& t) { return t.forward(); }
// Leaves out the parent's 90 degree turn, so a tween that wrote the world rotation would give
// another direction.
Vec3 LocalForward(const Transform& t) { return t.localRotation() * Vec3(0, 0, 1); }
Vec3 LocalScale(const Transform& t) { return t.localScale(); }
Vec3 ForwardOf(const Vec3& euler) { return math::EulerToQuat(euler) * Vec3(0, 0, 1); }

class PropertyTest : public TweenTest, public ::testing::WithParamInterface<PropertyCase> {
protected:
    // Local (1, 1, 1) is scaled by 2 to (2, 2, 2), turned 90 degrees about y to (2, 2, -2), then
    // moved 10 along x. A one-axis world move must keep the other two numbers: MoveX to 5 ends at
    // (5, 2, -2).
    void SetUp() override {
        Transform& parent = NewTransform("parent");
        parent.SetPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.SetLocalScale(Vec3(2));
        item = &NewTransform("item", &parent);
        item->SetLocalPosition({1, 1, 1});
    }
    Transform* item = nullptr;
};

// The tween lasts 60 frames: after 30 it must still run, after 63 it must have ended.
TEST_P(PropertyTest, ReachesItsEndValueAndStops) {
    const PropertyCase& c = GetParam();
    const Tween h = c.start(*item);
    EXPECT_TRUE(h.IsActive());
    Seconds(0.5);
    EXPECT_TRUE(h.IsActive()) << "ended before its duration";
    Seconds(0.55);
    EXPECT_FALSE(h.IsActive());
    ExpectNear(c.read(*item), c.expected);
    Seconds(0.5);  // an ended tween writes nothing more
    ExpectNear(c.read(*item), c.expected);
}

// The world position of local (1, 1, 1) under that parent is (12, 2, -2).
INSTANTIATE_TEST_SUITE_P(
    Transform, PropertyTest,
    ::testing::Values(
        PropertyCase{"Move", [](Transform& t) { return tween::Move(t, {1, 2, 3}, 1); }, Pos, {1, 2, 3}},
        PropertyCase{"MoveX", [](Transform& t) { return tween::MoveX(t, 5, 1); }, Pos, {5, 2, -2}},
        PropertyCase{"MoveY", [](Transform& t) { return tween::MoveY(t, 5, 1); }, Pos, {12, 5, -2}},
        PropertyCase{"MoveZ", [](Transform& t) { return tween::MoveZ(t, 5, 1); }, Pos, {12, 2, 5}},
        PropertyCase{"LocalMove", [](Transform& t) { return tween::LocalMove(t, {-9, 2.55f, -2.5f}, 1); },
                     LocalPos, {-9, 2.55f, -2.5f}},
        PropertyCase{"LocalMoveX", [](Transform& t) { return tween::LocalMoveX(t, -16, 1); }, LocalPos, {-16, 1, 1}},
        PropertyCase{"LocalMoveY", [](Transform& t) { return tween::LocalMoveY(t, -1, 1); }, LocalPos, {1, -1, 1}},
        PropertyCase{"LocalMoveZ", [](Transform& t) { return tween::LocalMoveZ(t, 7, 1); }, LocalPos, {1, 1, 7}},
        PropertyCase{"Rotate", [](Transform& t) { return tween::Rotate(t, {30, 200, 10}, 1); }, Forward,
                     ForwardOf({30, 200, 10})},
        PropertyCase{"LocalRotate", [](Transform& t) { return tween::LocalRotate(t, {-8, 0, 0}, 1); },
                     LocalForward, ForwardOf({-8, 0, 0})},
        PropertyCase{"Scale", [](Transform& t) { return tween::Scale(t, {0.75f, 2, 3}, 1); }, LocalScale,
                     {0.75f, 2, 3}},
        PropertyCase{"ScaleUniform", [](Transform& t) { return tween::Scale(t, 0.001f, 1); }, LocalScale,
                     Vec3(0.001f)},
        PropertyCase{"ScaleX", [](Transform& t) { return tween::ScaleX(t, 3, 1); }, LocalScale, {3, 1, 1}},
        PropertyCase{"ScaleY", [](Transform& t) { return tween::ScaleY(t, 0.001f, 1); }, LocalScale,
                     {1, 0.001f, 1}},
        PropertyCase{"ScaleZ", [](Transform& t) { return tween::ScaleZ(t, 4, 1); }, LocalScale, {1, 1, 4}},
        PropertyCase{"Jump", [](Transform& t) { return tween::Jump(t, {3, 0, 5}, 3.5f, 1, 1); }, Pos, {3, 0, 5}},
        PropertyCase{"LocalJump", [](Transform& t) { return tween::LocalJump(t, {2, -0.3f, 1}, 5, 1, 1); },
                     LocalPos, {2, -0.3f, 1}},
        PropertyCase{"PunchScaleEndsWhereItBegan",
                     [](Transform& t) { return tween::PunchScale(t, Vec3(0.1f), 1, 10, 1); }, LocalScale,
                     {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// OutQuad is 1 - (1 - t)^2. Neither tween sets an ease, so both must be at 10 x 0.75 after 30
// frames, and the value at 10 x 0.9375 = 9.375 after 45.
TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    Transform& t = NewTransform();
    float value = 0;
    tween::MoveX(t, 10, 1);
    tween::Float(0, 10, 1, [&](float v) { value = v; });
    Seconds(0.5);
    EXPECT_NEAR(t.position().x, 7.5f, 1e-3f);  // OutQuad(0.5) = 0.75
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    Seconds(0.25);
    EXPECT_NEAR(value, 10 * Evaluate(Ease::OutQuad, 0.75f), 1e-3f);
}

// From 350 to 10 the short way is 20 degrees through 0 and the long one 340 degrees through 180,
// so the half-way angle tells them apart.
TEST_F(TweenTest, AbsoluteRotationTurnsTheShortWayAndARelativeOneGoesAllTheWay) {
    Transform& t = NewTransform();
    t.SetLocalEulerAngles({0, 350, 0});
    tween::LocalRotate(t, {0, 10, 0}, 1).SetEase(Ease::Linear);
    Seconds(0.5);
    // DeltaAngle folds the wrap, so 359.95 and 0.05 both count as close to 0.
    EXPECT_NEAR(math::DeltaAngle(t.localEulerAngles().y, 0), 0, 0.1f) << "went the long way round";

    Transform& spinner = NewTransform("spinner");
    // A full turn ends at the rotation it began with, so blending from start to end rotation would
    // not move at all; the angle itself has to pass 90 degrees at a quarter and 180 at half.
    tween::LocalRotate(spinner, {0, 360, 0}, 1).SetEase(Ease::Linear).SetRelative();
    Seconds(0.25);
    ExpectNear(spinner.forward(), {1, 0, 0});
    Seconds(0.25);
    ExpectNear(spinner.forward(), {0, 0, -1});
    Seconds(0.6);
    ExpectNear(spinner.localRotation() * Vec3(0, 0, 1), {0, 0, 1});
}

// y ends at 1 + 2.5 = 3.5 and z at 4 + 3 = 7. Both tweens write the same position, so neither may
// put back an old value of the other's axis.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStartValue) {
    Transform& t = NewTransform();
    t.SetPosition({0, 1, 4});
    tween::MoveY(t, 2.5f, 0.7f).SetRelative();
    tween::MoveZ(t, 3, 0.7f).SetRelative();
    Seconds(0.8);
    ExpectNear(t.position(), {0, 3.5f, 7});
}

// The bounce the game plays on buttons and counters: grow for half the time, then a second tween,
// delayed by the first's duration, goes back to the start scale.
Tween Bounce(Transform& t, const Vec3& startScale, float totalTime = 0.2f, float changeAmount = 1.1f) {
    // Ends whatever still runs on t, moves and turns included, without completing it. A leftover
    // return tween would otherwise write the scale against the new growth.
    Tween::Kill(t);
    // A killed tween leaves the scale part of the way, so it is put back before the growth reads
    // its start.
    t.SetLocalScale(startScale);
    tween::Scale(t, startScale * changeAmount, totalTime / 2);
    // Reads its start once the delay is over, by then the grown scale. With 0.2 s in all that is
    // six frames up and six down, and this handle ends when the whole bounce does.
    return tween::Scale(t, startScale, totalTime / 2).SetDelay(totalTime / 2);
}

class BounceTest : public TweenTest, public ::testing::WithParamInterface<int> {};

// The restarts fall in the growth (3 frames), at the turn (6) and in the return (9).
TEST_P(BounceTest, EndsAtTheStartScaleEvenWhenRestartedMidWay) {
    const int restartAfterFrames = GetParam();  // 0: never restarted
    Transform& t = NewTransform();
    const Vec3 start(2, 1, 0.5f);
    Tween back = Bounce(t, start);
    float peak = 0;
    if (restartAfterFrames > 0) {
        for (int i = 0; i < restartAfterFrames; ++i, Frame()) peak = std::max(peak, t.localScale().x);
        back = Bounce(t, start);
    }
    for (int i = 0; i < 20; ++i, Frame()) peak = std::max(peak, t.localScale().x);
    EXPECT_FALSE(back.IsActive());
    ExpectNear(t.localScale(), start, 1e-5f);
    EXPECT_NEAR(peak, 2.2f, 0.01f) << "the bounce grows by 10 % and no more";
}

INSTANTIATE_TEST_SUITE_P(Restarts, BounceTest, ::testing::Values(0, 3, 6, 9));

TEST_F(TweenTest, PunchSwingsBothWaysWithinThePunchAndElasticityZeroNeverDipsBelow) {
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    tween::PunchScale(a, Vec3(0.1f), 0.5f, 10, 1).SetEase(Ease::Linear);
    tween::PunchScale(b, Vec3(0.1f), 0.5f, 10, 0).SetEase(Ease::Linear);
    float aMin = 1, aMax = 1, bMin = 1;
    for (int i = 0; i < 32; ++i) {
        Frame();
        aMin = std::min(aMin, a.localScale().x);
        aMax = std::max(aMax, a.localScale().x);
        bMin = std::min(bMin, b.localScale().x);
    }
    // Of a punch of 0.1, more than 0.07 must show above 1 and more than 0.05 below it, but the
    // peak may not pass the full 0.1 beyond rounding.
    EXPECT_GT(aMax, 1.07f);
    EXPECT_LE(aMax, 1.1f + 1e-5f);
    EXPECT_LT(aMin, 0.95f);
    EXPECT_GE(bMin, 1 - 1e-6f);
    ExpectNear(a.localScale(), Vec3(1), 1e-6f);
    ExpectNear(b.localScale(), Vec3(1), 1e-6f);
}

class JumpTest : public TweenTest, public ::testing::WithParamInterface<int> {};

TEST_P(JumpTest, EachJumpPeaksAtItsPowerAndTheOtherAxesEaseToTheEnd) {
    const int jumps = GetParam();
    Transform& t = NewTransform();
    t.SetPosition({1, 0, 0});
    tween::Jump(t, {1, 0, 5}, 3.5f, jumps, 2);
    std::vector<float> heights;
    float lastZ = 0;
    for (int i = 0; i < 125; ++i) {
        Frame();
        heights.push_back(t.position().y);
        EXPECT_GE(t.position().z, lastZ) << "the ground track never turns back";
        lastZ = t.position().z;
    }
    int peaks = 0;
    for (std::size_t i = 1; i + 1 < heights.size(); ++i) {
        // Strictly above the height before but only not below the one after: two equal samples at
        // a flat top count once, and the resting frames after landing do not count.
        if (heights[i] > heights[i - 1] && heights[i] >= heights[i + 1]) {
            ++peaks;
            EXPECT_NEAR(heights[i], 3.5f, 0.02f);
        }
    }
    EXPECT_EQ(peaks, jumps);
    ExpectNear(t.position(), {1, 0, 5}, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Jumps, JumpTest, ::testing::Values(1, 2, 3));

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    Transform& t = NewTransform();
    const Tween h = tween::Move(t, {6, 8, 0}, 5).SetSpeedBased().SetEase(Ease::Linear);
    // The distance needs the start value, which is read when the tween starts, so a frame runs
    // before the duration is asked for.
    Frame();
    EXPECT_FLOAT_EQ(h.Duration(), 2);  // 10 units at 5 per second
    ExpectNear(t.position(), Vec3(6, 8, 0) * (1 / 120.f));
    Seconds(1.9);
    EXPECT_TRUE(h.IsActive());
    Seconds(0.15);
    EXPECT_FALSE(h.IsActive());
    ExpectNear(t.position(), {6, 8, 0});
}

// A speed-based jump's way counts its arcs' rise and fall as well as the straight path, so a
// jump in place (no straight path at all) still lasts, and loops, at the speed given.
TEST_F(TweenTest, SpeedBasedJumpCountsItsArcs) {
    // The duration is (straight distance + 2 x power x jumps) / speed. For the third case that is
    // (5 + 2 x 1 x 2) / 3 = 3 s.
    struct Case {
        Vec3 end;
        float power;
        int jumps;
        float speed;
        float duration;
    };
    for (const Case& c : {Case{{0, 0, 0}, 2, 1, 4, 1},       // in place: way 4
                          Case{{0, 0, 0}, 2, 1, 8, 0.5f},    // twice the speed, half the time
                          Case{{3, 0, 4}, 1, 2, 3, 3},       // 5 along, 2 x 2 up and down
                          Case{{0, 0, 0}, 0.5f, 3, 1, 3}}) {  // three arcs of 0.5
        Transform& t = NewTransform();
        const Tween h = tween::Jump(t, c.end, c.power, c.jumps, c.speed).SetSpeedBased();
        Frame();
        EXPECT_FLOAT_EQ(h.Duration(), c.duration) << "speed " << c.speed << ", power " << c.power;
        h.Kill();
    }
    Transform& t = NewTransform();
    const Tween h = tween::Jump(t, {0, 0, 0}, 2, 1, 4).SetSpeedBased().SetLoops(-1);
    Seconds(0.5);
    EXPECT_NEAR(t.position().y, 2, 0.05f) << "at the top half a second in";
    Seconds(0.5);
    EXPECT_NEAR(t.position().y, 0, 0.05f) << "landed a second in";
    Seconds(0.25);
    EXPECT_TRUE(h.IsActive());
    EXPECT_GT(t.position().y, 1) << "and up again";
}

// IsTweening asks about the target as a whole, so it turns false only when the last of the three
// has ended. The transform has no parent, so its world forward shows the local rotation.
TEST_F(TweenTest, SeveralTweensOnOneTargetEachDriveTheirOwnProperty) {
    Transform& t = NewTransform();
    tween::LocalMove(t, {0, 0, 5}, 0.75f);
    tween::LocalRotate(t, {0, 90, 0}, 0.75f);
    tween::Scale(t, 0.75f, 0.75f);
    EXPECT_TRUE(Tween::IsTweening(t));
    Seconds(0.8);
    EXPECT_FALSE(Tween::IsTweening(t));
    ExpectNear(t.localPosition(), {0, 0, 5});
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.localScale(), Vec3(0.75f));
}

}  // namespace
}  // namespace rm
