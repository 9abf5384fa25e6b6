/*
 * Exercises the animator, particle, skinned-mesh, text and outline components through their public
 * calls. A test puts a component on a new object, changes its settings, steps frames where time
 * matters, and then reads the getters or the log captured by the fixture. Bad input is expected to
 * leave a usable state behind: undeclared parameters and unknown indices are refused with a log
 * line, while negative sizes and widths become 0. Frame counts stand for time at 60 frames a
 * second.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/core/game_object.h"
#include "platform/render/animator.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;

TEST_F(EngineTest, AnimatorKeepsTriggersUntilResetAndLogsEach) {
    auto& anim = GameObject::Create("Enemy")->AddComponent<Animator>();
    anim.SetTrigger("Shoot");
    anim.ResetTrigger("Shoot");
    anim.SetTrigger("Dead");
    anim.SetBool("Walk", true);
    EXPECT_FALSE(anim.IsTriggerSet("Shoot"));
    EXPECT_TRUE(anim.IsTriggerSet("Dead"));
    // The log is a history, separate from what is set now: "Shoot" stays in it after its reset.
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(anim.triggerLog(), (std::vector<std::string>{"Shoot", "Dead"}));
    EXPECT_TRUE(anim.GetBool("Walk"));
    EXPECT_FALSE(anim.GetBool("Run")) << "an unset bool reads false";
    Frame();
    EXPECT_TRUE(anim.IsTriggerSet("Dead")) << "nothing consumes a trigger behind the game's back";
}

TEST_F(EngineTest, AnimatorWithDeclaredParametersRefusesOthersOnce) {
    auto& anim = GameObject::Create("Runner")->AddComponent<Animator>();
    anim.DeclareParameter("Run", Animator::ParameterType::Bool);
    anim.DeclareParameter("Shoot", Animator::ParameterType::Trigger);
    anim.SetBool("Run", true);
    // The misspelt name is used twice but reported once. With the trigger call on a Bool parameter
    // below, that makes the two errors counted at the end.
    anim.SetBool("Rnu", true);
    anim.SetBool("Rnu", true);
    anim.SetTrigger("Run");  // wrong type
    EXPECT_TRUE(anim.GetBool("Run"));
    EXPECT_FALSE(anim.GetBool("Rnu"));
    // A refused trigger must not reach the log either, so the history holds accepted triggers.
    EXPECT_TRUE(anim.triggerLog().empty());
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("Animator on 'Runner': no parameter 'Rnu'"));
}

TEST_F(EngineTest, BlendShapeWeightsByIndex) {
    auto& magnet = GameObject::Create("Magnet")->AddComponent<SkinnedMeshRenderer>();
    magnet.SetBlendShapeCount(2);
    magnet.SetBlendShapeWeight(0, 100);
    EXPECT_EQ(magnet.GetBlendShapeWeight(0), 100);
    EXPECT_EQ(magnet.GetBlendShapeWeight(1), 0);
    // Two shapes give the indices 0 and 1, so 2 is the first one out of range: the write is
    // dropped and logged, and reading it back gives 0.
    magnet.SetBlendShapeWeight(2, 50);
    EXPECT_EQ(magnet.GetBlendShapeWeight(2), 0);
    EXPECT_TRUE(log.Contains("no blend shape 2 (it has 2)"));
}

TEST_F(EngineTest, OneShotEffectPlaysForItsDurationAndLifetimeAtItsSpeed) {
    struct Case { float speed; int framesPlaying; };
    // Duration 1 s plus 0.5 s lifetime: 90 frames at 60 fps, half as many at double speed.
    const Case cases[] = {{1, 90}, {2, 45}, {0.5f, 180}};
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create("Burst");
        auto& fx = o->AddComponent<ParticleSystem>();
        // The effect is already awake here, so its duration, lifetime and speed have to be set
        // before the first Frame for the count to hold.
        fx.emission.duration = 1;
        fx.emission.startLifetime = 0.5f;
        fx.SetSimulationSpeed(c.speed);
        fx.Play();
        int frames = 0;
        // The cap ends the loop if an effect never stops; the frame count then fails the check
        // instead of hanging the run.
        while (fx.isPlaying() && frames < 1000) {
            Frame();
            ++frames;
        }
        // Playing time is (1 + 0.5) / speed seconds, so speed 0.5 gives 3 s, or 180 frames. One
        // frame of slack absorbs rounding in the summed steps.
        EXPECT_NEAR(frames, c.framesPlaying, 1) << "speed " << c.speed;
        EXPECT_FALSE(fx.IsAlive());
        DestroyImmediate(o);
    }
}

TEST_F(EngineTest, LoopingEffectPlaysOnAwakeUntilStopped) {
    GameObject* o = GameObject::Create("Aura");
    auto& fx = o->AddComponent<ParticleSystem>();
    EXPECT_TRUE(fx.isPlaying()) << "play on awake";
    fx.emission.loop = true;
    Frames(300);
    EXPECT_TRUE(fx.isPlaying());
    // 300 frames are 5 s at speed 1; the tolerance equals three frames.
    EXPECT_NEAR(fx.time(), 5, 0.05);
    fx.Stop();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_TRUE(fx.IsAlive()) << "the last particles live out";
    // One frame more than a second, enough for particles with the default lifetime to die after
    // emission has stopped.
    Frames(61);
    EXPECT_FALSE(fx.IsAlive());

    fx.SetSimulationSpeed(fx.simulationSpeed() + 0.075f * 4);  // the magnet's per-level boost
    EXPECT_FLOAT_EQ(fx.simulationSpeed(), 1.3f);
}

TEST(FontSizingTest, RangeIsPutInOrderAndNoSizeGoesBelowZero) {
    struct Case {
        float min, max, wantMin, wantMax;
    };
    // Swapping and clamping both apply: 12..4 becomes 4..12, -3..6 becomes 0..6, and -5..-1
    // collapses to 0..0.
    for (const Case& c : {Case{4, 12, 4, 12}, Case{12, 4, 4, 12}, Case{-3, 6, 0, 6}, Case{-5, -1, 0, 0}}) {
        FontSizing sizing(10, 2, 20);
        sizing.SetFontSizeRange(c.min, c.max);
        EXPECT_EQ(sizing.fontSizeMin(), c.wantMin) << c.min << ".." << c.max;
        EXPECT_EQ(sizing.fontSizeMax(), c.wantMax) << c.min << ".." << c.max;
    }
    FontSizing sizing(10, 2, 20);
    sizing.SetFontSize(-4);
    EXPECT_EQ(sizing.fontSize(), 0);
}

TEST_F(EngineTest, WorldTextAndUiTextKeepTheirOwnSizeDefaults) {
    // What a content file that leaves the sizes out gets.
    const auto& world = GameObject::Create("Label")->AddComponent<TextMesh3D>();
    const auto& ui = GameObject::Create("Title")->AddComponent<Text>();
    EXPECT_EQ((std::array{world.fontSize(), world.fontSizeMin(), world.fontSizeMax()}), (std::array{10.f, 2.f, 20.f}));
    EXPECT_EQ((std::array{ui.fontSize(), ui.fontSizeMin(), ui.fontSizeMax()}), (std::array{36.f, 18.f, 72.f}));
    EXPECT_FALSE(world.autoSize());
    EXPECT_FALSE(ui.autoSize());
}

TEST(OutlineTest, WidthZeroOrDisabledDrawsNothing) {
    // Without the fixture, the test makes its own engine ahead of the first object.
    Engine engine;
    auto& outline = GameObject::Create("Gate")->AddComponent<Outline>();
    outline.SetWidth(7);
    outline.SetColor({1, 0, 0, 1});
    EXPECT_TRUE(outline.IsVisible());
    outline.SetWidth(0);
    EXPECT_FALSE(outline.IsVisible());
    outline.SetWidth(-3);
    EXPECT_EQ(outline.width(), 0);
    // The width is made positive again so that disabling alone accounts for the outline being
    // hidden.
    outline.SetWidth(7);
    outline.SetEnabled(false);
    EXPECT_FALSE(outline.IsVisible());
}

}  // namespace
}  // namespace rm
