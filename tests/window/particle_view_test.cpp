/*
 * Checks the steps from a ParticleSystem to drawn quads. ParticlePath gives a position and
 * velocity at an age, LiveParticles fills a vector with the particles alive at the effect's
 * current clock, and AppendParticles adds mesh draws for them to a DrawList. A system shows
 * particles only once Play has been called, and Simulate then moves its clock on. What
 * LiveParticles reports follows the emission settings, the seed and the clock at the time of the
 * call, so the tests compare two systems, or two moments of one, index by index.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "app/window/particle_view.h"
#include "platform/render/particle_system.h"

namespace rm::app {
namespace {

// With no rate, every particle comes from the burst, and with no radius they all start at the
// origin, so the length of a position is the distance flown. The two colours differ only in alpha.
ParticleSystem Burst(int count, float lifetime) {
    ParticleSystem p;
    p.emission.burst = count;
    p.emission.ratePerSecond = 0;
    p.emission.startLifetime = lifetime;
    p.emission.duration = 0.2f;
    p.emission.startSpeed = 4;
    p.emission.shapeRadius = 0;
    p.emission.startColor = {1, 0.5f, 0, 1};
    p.emission.endColor = {1, 0.5f, 0, 0};
    return p;
}

TEST(LiveParticles, ABurstFliesOutFadesAndIsGoneAfterItsLifetime) {
    ParticleSystem p = Burst(12, 1);
    std::vector<ParticleState> live;
    LiveParticles(p, live);
    EXPECT_TRUE(live.empty()) << "not playing yet";

    p.Play();
    p.Simulate(0.1f);
    LiveParticles(p, live);
    ASSERT_EQ(live.size(), 12u);
    for (const ParticleState& s : live) {
        EXPECT_NEAR(glm::length(s.position), 0.4f, 0.15f) << "speed 4 with a spread, for 0.1 s";
        EXPECT_GT(s.color.a, 0.8f);
    }
    // Particle i must be the same one in both lists for the comparison below. That holds while
    // none has died, hence the check that 12 are still alive.
    std::vector<ParticleState> before = live;
    p.Simulate(0.5f);  // the one-shot cycle ends; its particles live out
    LiveParticles(p, live);
    ASSERT_EQ(live.size(), 12u);
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_GT(glm::length(live[i].position), glm::length(before[i].position));
        EXPECT_LT(live[i].color.a, before[i].color.a);
    }
    // The clock is now at 0.1 + 0.5 + 0.5 = 1.1 s, past the lifetime of 1 s.
    p.Simulate(0.5f);
    LiveParticles(p, live);
    EXPECT_TRUE(live.empty());
}

TEST(LiveParticles, FollowsTheEffectClockSoSimulationSpeedMovesThemFurther) {
    ParticleSystem slow = Burst(5, 2), fast = Burst(5, 2);
    // At speed 3 a step of 0.1 s ages the particles by 0.3 s, well inside their 2 s lifetime, so
    // both lists keep the same count. Both systems have the same seed, so equal indices share a
    // direction and the distances can be compared directly.
    fast.SetSimulationSpeed(3);
    slow.Play();
    fast.Play();
    slow.Simulate(0.1f);
    fast.Simulate(0.1f);
    std::vector<ParticleState> a, b;
    LiveParticles(slow, a);
    LiveParticles(fast, b);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(glm::length(b[i].position), 3 * glm::length(a[i].position), 1e-3f);
}

TEST(LiveParticles, ARateEmitsSteadilyUpToItsCapAndGravityPullsDown) {
    ParticleSystem p;
    p.emission.burst = 0;
    p.emission.ratePerSecond = 20;
    p.emission.loop = true;
    p.emission.startLifetime = 0.5f;
    p.emission.startSpeed = 0;
    p.emission.shapeRadius = 0;
    p.emission.gravity = 10;
    p.Play();
    p.Simulate(2);
    std::vector<ParticleState> live;
    LiveParticles(p, live);
    EXPECT_NEAR(static_cast<double>(live.size()), 10.0, 1.0) << "20 a second living half a second";
    // Without start speed or radius only gravity moves a particle, so none can rise. One just born
    // is still at 0, which is why equality is allowed.
    for (const ParticleState& s : live) EXPECT_LE(s.position.y, 0.f);

    p.emission.maxParticles = 4;
    // There is no Simulate between the new cap and this call: the cap applies to what is reported,
    // not just to later births.
    LiveParticles(p, live);
    EXPECT_EQ(live.size(), 4u);

    p.Stop(true);
    LiveParticles(p, live);
    EXPECT_TRUE(live.empty()) << "a cleared effect shows nothing";
}

TEST(LiveParticles, TheSameClockAndSeedGiveTheSameParticles) {
    ParticleSystem a = Burst(8, 1), b = Burst(8, 1), c = Burst(8, 1);
    // Only the seed sets c apart, so its count matches the others while its positions do not.
    c.seed = 7;
    for (ParticleSystem* p : {&a, &b, &c}) {
        p->Play();
        p->Simulate(0.2f);
    }
    std::vector<ParticleState> pa, pb, pc;
    LiveParticles(a, pa);
    LiveParticles(b, pb);
    LiveParticles(c, pc);
    ASSERT_EQ(pa.size(), pc.size());
    EXPECT_EQ(pa[0].position, pb[0].position);
    EXPECT_NE(pa[0].position, pc[0].position);
}

}  // namespace
}  // namespace rm::app

namespace rm::app {
namespace {

TEST(ParticlePath, GravityAndDragFollowTheirClosedForms) {
    // The usual solution for motion with drag divides by the drag, so zero drag is a case of its
    // own, tried with and without gravity.
    struct Case {
        float gravity, drag, age;
    } cases[] = {{0, 0, 0.5f}, {10, 0, 0.5f}, {10, 2, 0.5f}, {0, 3, 1}, {4, 1.3f, 3}};
    const Vec3 origin(1, 2, 3), v0(2, 5, -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gravity " << c.gravity << " drag " << c.drag);
        // Small explicit steps of dv = (pull - drag v) dt against the closed form.
        Vec3 p = origin, v = v0;
        const int steps = 20000;
        const float dt = c.age / steps;
        for (int i = 0; i < steps; ++i) {
            const Vec3 a = Vec3(0, -c.gravity, 0) - c.drag * v;
            // The position moves first, using the velocity from the start of the step; the half a
            // dt² term covers the change of velocity within it. Updating v before this line would
            // count that change twice.
            p += v * dt + a * (0.5f * dt * dt);
            v += a * dt;
        }
        Vec3 velocity;
        const Vec3 at = ParticlePath(origin, v0, c.gravity, c.drag, c.age, velocity);
        EXPECT_NEAR(glm::length(at - p), 0, 2e-3f);
        EXPECT_NEAR(glm::length(velocity - v), 0, 2e-3f);
    }
    // A long fall with drag settles at gravity / drag, the flutter of confetti.
    Vec3 velocity;
    // After 30 s at drag 2 the start velocity has shrunk by e^-60, which leaves the fall at 4 / 2
    // = 2 downward and no sideways motion. Only the velocity matters here, so the returned
    // position is ignored.
    ParticlePath(origin, v0, 4, 2, 30, velocity);
    EXPECT_NEAR(velocity.y, -2, 1e-3f);
    EXPECT_NEAR(velocity.x, 0, 1e-3f);
}

// No start speed and no radius leave age as what changes colour and size. The whole burst is born
// when the effect starts, so a particle's age equals the clock.
ParticleSystem Still(float lifetime) {
    ParticleSystem p;
    p.emission.burst = 40;
    p.emission.ratePerSecond = 0;
    p.emission.duration = 0.05f;
    p.emission.startLifetime = lifetime;
    p.emission.startSpeed = 0;
    p.emission.shapeRadius = 0;
    return p;
}

TEST(LiveParticles, ColourHoldsThenFadesAndSizeFollowsItsEndScale) {
    ParticleSystem p = Still(1);
    p.emission.startColor = {1, 0, 0, 1};
    p.emission.endColor = {0, 0, 1, 0};
    p.emission.colorHold = 0.5f;
    p.emission.startSize = 2;
    p.emission.endSizeScale = 0.25f;
    p.Play();
    std::vector<ParticleState> live;
    // The fade runs only over the part after the hold: at 0.75 it is (0.75 - 0.5) / (1 - 0.5) =
    // 0.5 done, so red and alpha are both 0.5. Size does not wait for the hold; it shrinks from
    // birth and is 2 * (1 - 0.5625) = 0.875 by then.
    struct Moment {
        float at, red, alpha, size;
    } moments[] = {{0.25f, 1, 1, 2 * (1 - 0.75f * 0.25f)},
                   {0.5f, 1, 1, 2 * (1 - 0.75f * 0.5f)},
                   {0.75f, 0.5f, 0.5f, 2 * (1 - 0.75f * 0.75f)}};
    float clock = 0;
    for (const Moment& m : moments) {
        // Simulate takes a step, not a point in time, so the time already passed is subtracted.
        p.Simulate(m.at - clock);
        clock = m.at;
        LiveParticles(p, live);
        ASSERT_FALSE(live.empty());
        EXPECT_NEAR(live[0].color.r, m.red, 1e-3f) << "at " << m.at;
        EXPECT_NEAR(live[0].color.a, m.alpha, 1e-3f) << "at " << m.at;
        EXPECT_NEAR(live[0].size, m.size, 1e-3f) << "at " << m.at;
    }
}

TEST(LiveParticles, APaletteGivesEachParticleOneOfItsColoursFadingByTheEndAlpha) {
    ParticleSystem p = Still(2);
    p.emission.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // White here would show up if the end colour's red, green and blue were blended in; with a
    // palette only its alpha may count.
    p.emission.endColor = {1, 1, 1, 0};
    p.emission.sizeVariation = 0.5f;
    p.Play();
    p.Simulate(1);
    std::vector<ParticleState> live;
    LiveParticles(p, live);
    ASSERT_EQ(live.size(), 40u);
    int seen[3] = {0, 0, 0};
    float smallest = 1e9f, largest = 0;
    for (const ParticleState& s : live) {
        const float rgb[3] = {s.color.r, s.color.g, s.color.b};
        // Matches one channel at exactly 1 and the other two at exactly 0. A mix of palette
        // entries, or any drift towards the end colour, leaves -1 and fails.
        int which = -1;
        for (int i = 0; i < 3; ++i)
            if (rgb[i] == 1 && rgb[(i + 1) % 3] == 0 && rgb[(i + 2) % 3] == 0) which = i;
        ASSERT_GE(which, 0) << "a colour not in the palette";
        ++seen[which];
        // One second is half of the 2 s lifetime, so alpha is halfway from 1 to 0.
        EXPECT_NEAR(s.color.a, 0.5f, 1e-3f);
        smallest = std::min(smallest, s.size);
        largest = std::max(largest, s.size);
    }
    // An even split of 40 would be about 13 for each colour; the low bound leaves room for an
    // uneven draw.
    for (int n : seen) EXPECT_GT(n, 3) << "every colour turns up";
    EXPECT_LT(smallest, 0.8f * largest) << "sizes vary";
}

TEST(AppendParticles, FlakesTumbleAndStreaksLieAlongTheirMotion) {
    // Flakes: sharp pieces whose turn and flip move on with time.
    ParticleSystem flakes = Still(3);
    flakes.emission.look = ParticleLook::Flake;
    flakes.emission.spin = 400;
    flakes.Play();
    flakes.Simulate(0.1f);
    std::vector<ParticleState> a, b;
    LiveParticles(flakes, a);
    flakes.Simulate(0.1f);
    LiveParticles(flakes, b);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NE(a[i].angle, b[i].angle);
        EXPECT_GE(b[i].flip, 0.f);
        EXPECT_LE(b[i].flip, 1.f);
    }
    DrawList list;
    AppendParticles(flakes, Mat4(1.f), glm::mat3(1.f), list);
    ASSERT_FALSE(list.meshes.empty());
    EXPECT_FALSE(list.meshes[0].softDisc);

    // Streaks: moving along +x, seen by a camera looking down z, the quad's long side is x.
    ParticleSystem sparks = Still(1);
    sparks.emission.burst = 1;
    sparks.emission.look = ParticleLook::Streak;
    sparks.emission.shape = ParticleShape::Cone;
    // A cone with no angle sends the single spark straight along its axis, so its direction is
    // known exactly.
    sparks.emission.coneAngle = 0;
    sparks.emission.startSpeed = 10;
    sparks.emission.startSize = 0.1f;
    sparks.emission.stretch = 0.05f;
    sparks.Play();
    sparks.Simulate(0.1f);
    // AppendParticles adds to the list, so the flakes must be cleared out before the single streak
    // can be counted.
    list.Clear();
    // The cone shoots along local y; the object is turned so that is world x.
    const Mat4 world = glm::rotate(Mat4(1.f), -math::kPi / 2, Vec3(0, 0, 1));
    // The identity stands for a camera that is not turned, so the quad lies in the xy plane where
    // the motion is.
    AppendParticles(sparks, world, glm::mat3(1.f), list);
    ASSERT_EQ(list.meshes.size(), 1u);
    // The first two columns of the model matrix are the quad's own x and y axes in the world, and
    // their lengths are its sides.
    const Vec3 along(list.meshes[0].model[0]), across(list.meshes[0].model[1]);
    EXPECT_GT(glm::length(along), 3 * glm::length(across));
    // The absolute value accepts a quad pointing either way along the motion.
    EXPECT_NEAR(std::abs(glm::normalize(along).x), 1, 1e-3f);
    EXPECT_TRUE(list.meshes[0].softDisc);
}

}  // namespace
}  // namespace rm::app
