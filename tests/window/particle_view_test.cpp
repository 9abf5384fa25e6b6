#include <gtest/gtest.h>

#include "app/window/particle_view.h"
#include "platform/render/particle_system.h"

namespace rm::app {
namespace {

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
    std::vector<ParticleState> before = live;
    p.Simulate(0.5f);  // the one-shot cycle ends; its particles live out
    LiveParticles(p, live);
    ASSERT_EQ(live.size(), 12u);
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_GT(glm::length(live[i].position), glm::length(before[i].position));
        EXPECT_LT(live[i].color.a, before[i].color.a);
    }
    p.Simulate(0.5f);
    LiveParticles(p, live);
    EXPECT_TRUE(live.empty());
}

TEST(LiveParticles, FollowsTheEffectClockSoSimulationSpeedMovesThemFurther) {
    ParticleSystem slow = Burst(5, 2), fast = Burst(5, 2);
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
    for (const ParticleState& s : live) EXPECT_LE(s.position.y, 0.f);

    p.emission.maxParticles = 4;
    LiveParticles(p, live);
    EXPECT_EQ(live.size(), 4u);

    p.Stop(true);
    LiveParticles(p, live);
    EXPECT_TRUE(live.empty()) << "a cleared effect shows nothing";
}

TEST(LiveParticles, TheSameClockAndSeedGiveTheSameParticles) {
    ParticleSystem a = Burst(8, 1), b = Burst(8, 1), c = Burst(8, 1);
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
