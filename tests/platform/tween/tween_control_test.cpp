/*
 * Checks how tweens are controlled rather than what they animate: loops, clocks, delays,
 * callbacks, kills, destroyed targets, ended handles and the slot pool. The tests configure tweens
 * through chained setters, step frames of 1/60 s, then look at the handle, the target and records
 * that the callbacks fill through captured references. Killing by target and asking IsTweening
 * reach the same tweens as the handles do, so a result can be checked from both sides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.h"

namespace rm {
namespace {

using test::ExpectNear;
using test::TweenTest;

struct LoopCase {
    const char* name;
    LoopType type;
    float at37;   // x 7 frames into the second loop (0 -> 1 over 30 frames each, linear)
    float at59;   // one frame before the second loop ends
    float atEnd;  // after the fourth
};

class LoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

// One loop is 30 frames. The stops are at 29, 37, 59, 89 and 122 frames, beside the boundaries at
// 30, 60, 90 and 120 and not on them, where a frame could count for either loop.
TEST_P(LoopTest, LoopsRunTheirCountThenComplete) {
    const LoopCase& c = GetParam();
    Transform& t = NewTransform();
    int completions = 0;
    // Completion belongs to the tween and not to a loop: the count is still 0 in the third loop
    // and 1 after the fourth.
    const Tween h = tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetLoops(4, c.type).OnComplete([&] {
        ++completions;
    });
    Frames(29);
    EXPECT_NEAR(t.localPosition().x, 29 / 30.f, 0.01f);
    Frames(8);
    EXPECT_NEAR(t.localPosition().x, c.at37, 0.01f);
    Frames(22);
    EXPECT_NEAR(t.localPosition().x, c.at59, 0.01f);
    Frames(30);
    EXPECT_NEAR(t.localPosition().x, 29 / 30.f, 0.01f) << "the third loop runs forward again";
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completions, 0);
    Frames(33);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(t.localPosition().x, c.atEnd);
}

// Seven frames into the second loop a restart is at 7/30, while a yoyo comes back from 1 and is at
// 1 - 7/30 = 23/30. The fourth leg of a yoyo is a return, so it ends at 0.
INSTANTIATE_TEST_SUITE_P(Types, LoopTest,
                         ::testing::Values(LoopCase{"Restart", LoopType::Restart, 7 / 30.f, 29 / 30.f, 1},
                                           LoopCase{"Yoyo", LoopType::Yoyo, 23 / 30.f, 1 / 30.f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, EndlessYoyoKeepsSwingingBetweenItsEnds) {
    Transform& gate = NewTransform("gate");
    gate.SetLocalPosition({-16, 0, 0});
    bool completed = false;
    const Tween h = tween::LocalMoveX(gate, -8, 4).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // Both begin beyond the opposite end of the swing, so only real readings can bring them to -16
    // and -8. The first reading comes after a frame, when the gate has left -16, so lo gets there
    // only by a return leg.
    float lo = 0, hi = -20;
    for (int i = 0; i < 62 * 60; ++i) {  // 62 s: fifteen and a half legs of 4 s
        Frame();
        lo = std::min(lo, gate.localPosition().x);
        hi = std::max(hi, gate.localPosition().x);
    }
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_NEAR(lo, -16, 0.01f);
    EXPECT_NEAR(hi, -8, 0.01f);
    // Half way back on the sixteenth leg: OutQuad(0.5) = 0.75 of the way from -16.
    EXPECT_NEAR(gate.localPosition().x, -10, 0.05f);
}

struct ClockCase {
    const char* name;
    bool realTime;
    float timeScale;
    bool endsWithinASecond;
};

class ClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, GameTimeTweensFollowTheTimeScaleAndRealTimeOnesDoNot) {
    const ClockCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Transform& t = NewTransform();
    const Tween move = tween::MoveX(t, 1, 0.75f).SetIgnoreTimeScale(c.realTime);
    bool called = false;
    const Tween call = tween::DelayedCall(0.75f, [&] { called = true; }, c.realTime);
    Seconds(1);
    EXPECT_EQ(!move.IsActive(), c.endsWithinASecond);
    EXPECT_EQ(called, c.endsWithinASecond);
    EXPECT_EQ(!call.IsActive(), c.endsWithinASecond);
    EXPECT_EQ(t.position().x == 1.f, c.endsWithinASecond);
    if (c.timeScale == 0 && !c.realTime) {
        EXPECT_EQ(t.position().x, 0.f) << "frozen where it stood";
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockTest,
                         ::testing::Values(ClockCase{"game", false, 1, true},
                                           ClockCase{"gamePaused", false, 0, false},
                                           ClockCase{"gameSlow", false, 0.5f, false},
                                           ClockCase{"real", true, 1, true},
                                           ClockCase{"realPaused", true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A step is the frame time x the global scale x the tween's own: 0.55 s at 2 gives 1.1 s and ends
// a 1 s tween, while a global 0 keeps the product at 0.
TEST_F(TweenTest, ATweensOwnTimeScaleMultipliesItsStep) {
    Transform& t = NewTransform();
    const Tween fast = tween::MoveX(t, 1, 1).SetTimeScale(2);
    Seconds(0.55);
    EXPECT_FALSE(fast.IsActive());
    Time::SetTimeScale(0);
    const Tween frozen = tween::MoveY(t, 1, 1).SetTimeScale(2);
    Seconds(1);
    EXPECT_EQ(t.position().y, 0.f);
    EXPECT_TRUE(frozen.IsActive());
}

// Delay and run take 30 frames each, and the stops are at 15, 27, 45 and 63. The third is half way
// through the run: from 3 to 5 that is 4, while a start read at creation would give 2.5.
TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEndsAndCallbacksRunInOrder) {
    Transform& t = NewTransform();
    std::vector<std::string> calls;
    int updates = 0;
    tween::MoveX(t, 5, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart([&] { calls.push_back("start x=" + std::to_string(static_cast<int>(t.position().x))); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { calls.push_back("complete"); });
    Seconds(0.25);
    t.SetPosition({3, 0, 0});  // moved by something else while the tween waits
    Seconds(0.2);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(t.position().x, 3.f) << "a waiting tween writes nothing";
    Seconds(0.3);  // 0.25 s into the run
    EXPECT_NEAR(t.position().x, 4, 0.05f) << "from 3, where it stood when the delay ended";
    Seconds(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start x=3", "complete"}));
    EXPECT_GE(updates, 30);
    EXPECT_LE(updates, 32);
    EXPECT_EQ(t.position().x, 5.f);
}

// Kill returns how many tweens it ended. Without the second argument the target stays where it is
// and no completion runs; with true the end value is written and OnComplete has run by the time
// Kill returns.
TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweensCompletingThemWhenAsked) {
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    int completions = 0;
    tween::MoveX(a, 1, 1).OnComplete([&] { ++completions; });
    tween::Scale(a, 2, 1).OnComplete([&] { ++completions; });
    tween::MoveX(b, 1, 1).OnComplete([&] { ++completions; });
    Seconds(0.25);
    const float aX = a.position().x;
    EXPECT_EQ(Tween::Kill(a), 2);
    EXPECT_FALSE(Tween::IsTweening(a));
    EXPECT_TRUE(Tween::IsTweening(b));
    Seconds(1);
    EXPECT_EQ(a.position().x, aX) << "killed without completing: left where it was";
    EXPECT_EQ(completions, 1);  // b's own

    tween::MoveX(a, 7, 1).OnComplete([&] { ++completions; });
    Frame();
    EXPECT_EQ(Tween::Kill(Ref<Transform>(&a), true), 1);
    EXPECT_EQ(a.position().x, 7.f) << "killed completing: jumps to its end";
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tween::Kill(a), 0);
}

// The self killer ends on its first update. The quarter-second move completes around frame 15,
// kills the scale tween and starts the next move, which ends some 15 frames later. When the first
// move completes only the scale tween is left for Kill(t) to find, hence the 1.
TEST_F(TweenTest, KillingFromInsideCallbacksIsSafe) {
    Transform& t = NewTransform();
    std::vector<std::string> calls;
    const Tween other = tween::Scale(t, 2, 1).OnComplete([&] { calls.push_back("other completed"); });
    tween::MoveX(t, 1, 0.25f).OnComplete([&] {
        calls.push_back("first completed");
        EXPECT_EQ(Tween::Kill(t), 1);  // the other one; the completing tween is over already
        // Nothing is left to complete, so this must not bring out the killed tween's callback.
        Tween::Kill(t, true);
        tween::MoveY(t, 2, 0.25f).OnComplete([&] { calls.push_back("next completed"); });
    });
    // Declared before it is assigned so that the lambda can capture it by reference; the update
    // runs later, in a frame, when the handle already refers to the started tween.
    Tween selfKiller;
    selfKiller = tween::MoveZ(t, 3, 1).OnUpdate([&] {
        selfKiller.Kill(true);  // completes from inside its own update: ends once, no recursion
        selfKiller.Kill();
    }).OnComplete([&] { calls.push_back("self killer completed"); });
    Seconds(0.6);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"self killer completed", "first completed", "next completed"}));
    ExpectNear(t.position(), {1, 2, 3});
}

// Destroying the parent takes the child along, so the tweens on both must end, the one still in
// its delay included.
TEST_F(TweenTest, ADestroyedTargetEndsItsTweensQuietly) {
    Transform& parent = NewTransform("piece");
    Transform& child = NewTransform("child", &parent);
    bool called = false;
    auto note = [&] { called = true; };
    const Tween own = tween::Jump(parent, {0, 0, 5}, 3.5f, 1, 1).OnUpdate(note).OnComplete(note);
    const Tween childs = tween::LocalRotate(child, {0, 90, 0}, 1).OnComplete(note);
    const Tween waiting = tween::Scale(child, 0, 1).SetDelay(0.5f).OnStart(note);
    // A value tween tied to the owner its setter writes into.
    Transform& owner = NewTransform("owner");
    const Tween value = tween::Float(0, 1, 1, [&](float) { called = true; }).SetTarget(owner.gameObject());
    Frame();
    Destroy(&parent.gameObject());
    Destroy(&owner.gameObject());
    Frame();  // the tweens still run this frame; the objects go at its end
    // Cleared because the jump's update and the float's setter have already set it in the frames
    // before.
    called = false;
    Seconds(1.5);
    EXPECT_FALSE(called);
    for (const Tween& h : {own, childs, waiting, value}) EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// Setters can still be chained on an ended handle and change nothing: Kill(true) does not move the
// transform back to x 1, and endless loops do not revive it.
TEST_F(TweenTest, AnEndedHandleDoesNothing) {
    Transform& t = NewTransform();
    const Tween h = tween::MoveX(t, 1, 0.1f);
    Seconds(0.2);
    EXPECT_FALSE(h.IsActive());
    t.SetPosition({9, 9, 9});
    h.SetLoops(-1).SetDelay(0).OnComplete([] { FAIL() << "an ended tween runs no callback"; }).Kill(true);
    Seconds(0.2);
    ExpectNear(t.position(), {9, 9, 9});
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();  // a null handle is harmless too
    EXPECT_EQ(Tween::Kill(static_cast<const Object*>(nullptr)), 0);
}

TEST_F(TweenTest, ValueTweensReadTheirStartWhenTheyStart) {
    float weight = 10;
    Color color = Color::Clear();
    std::vector<float> seen;
    tween::To([&] { return weight; }, [&](float v) { weight = v; }, 100, 0.5f).SetDelay(0.25f);
    tween::Float(2, 4, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    tween::ColorTo([&] { return color; }, [&](const Color& c) { color = c; }, Color::White(), 0.5f);
    Frame();
    EXPECT_NEAR(seen.back(), 2 + 2 / 30.f, 1e-4f);
    weight = 40;  // changed during the delay: the tween starts from here
    // About 16 frames are over, 15 of them delay. One OutQuad frame from 40 gives about 43.9; from
    // the 10 held at creation it would be about 15.9 and fail the next check.
    Seconds(0.25);
    EXPECT_GT(weight, 40);
    EXPECT_LT(weight, 100);
    Seconds(0.6);
    EXPECT_EQ(weight, 100.f);
    EXPECT_EQ(seen.back(), 4.f);
    EXPECT_EQ(color, Color::White());
}

// A wave has up to 400 tweens alive at once, and they end within its six frames. The first wave
// sizes the pool; the later ones must reuse the freed slots.
TEST_F(TweenTest, TheSlotPoolStopsGrowingInSteadyState) {
    std::vector<Transform*> items;
    for (int i = 0; i < 300; ++i) items.push_back(&NewTransform());
    auto wave = [&] {
        for (Transform* t : items) tween::MoveX(*t, 1, 0.05f);
        for (int i = 0; i < 100; ++i) tween::DelayedCall(0.02f, [] {});
        Seconds(0.1);
    };
    wave();
    const std::size_t slots = tweens().SlotCount();
    for (int i = 0; i < 10; ++i) wave();
    EXPECT_EQ(tweens().SlotCount(), slots);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

// Install may be called again on an engine that has the system: it hands back the same one, which
// Get and Find return too.
TEST_F(TweenTest, TheSystemIsInstalledOnceWhicheverWayItIsAsked) {
    TweenSystem& installed = TweenSystem::Install(engine);
    EXPECT_EQ(&TweenSystem::Get(), &installed);
    EXPECT_EQ(&TweenSystem::Install(engine), &installed);
    EXPECT_EQ(TweenSystem::Find(), &installed);
}

// A transform tween already has a target, the transform it writes. Another one is refused with a
// single error naming it, and the tween stays listed under its own.
TEST_F(TweenTest, SetTargetOnATransformTweenIsRefusedWithAMessage) {
    Transform& t = NewTransform("mover");
    Transform& other = NewTransform("other");
    tween::MoveX(t, 1, 0.5f).SetTarget(other.gameObject());
    EXPECT_TRUE(log.Contains("SetTarget(other)"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(Tween::IsTweening(t));
    EXPECT_FALSE(Tween::IsTweening(other.gameObject()));
}

}  // namespace
}  // namespace rm
