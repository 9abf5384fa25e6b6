#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/physics/physics_fixture.h"
#include "platform/render/particle_system.h"

namespace rm::test {
namespace {

// A finish line's confetti: a trigger with an effect that waits for the runner to cross it.
struct Crossing {
    const char* runnerTag;
    const char* playOnTag;
    bool plays;
};
// Short and stable, as test runners list each case by it.
void PrintTo(const Crossing& c, std::ostream* os) { *os << c.runnerTag << "/" << c.playOnTag; }

class EffectOnTrigger : public PhysicsTest, public ::testing::WithParamInterface<Crossing> {};

TEST_P(EffectOnTrigger, PlaysOnlyWhenTheNamedTagCrosses) {
    const Crossing& c = GetParam();
    GameObject& line = Box("Finish", {0, 0, 5}, true);
    auto& fx = line.AddComponent<ParticleSystem>();
    fx.playOnAwake = false;
    fx.playOnTriggerTag = c.playOnTag;
    fx.emission.duration = 5;
    fx.Stop(true);  // it woke playing, as added components wake at once
    GameObject& runner = Box("Runner", {0, 0, 0.25f}, false);
    runner.SetTag(c.runnerTag);
    Body(runner);
    runner.AddComponent<StepMover>().step = 0.5f;

    Steps(6);
    EXPECT_FALSE(fx.isPlaying()) << "not before the runner reaches it";
    Steps(4);
    EXPECT_EQ(fx.isPlaying(), c.plays);
}

INSTANTIATE_TEST_SUITE_P(Tags, EffectOnTrigger,
                         ::testing::Values(Crossing{"Player", "Player", true},
                                           Crossing{"Bullet", "Player", false},
                                           Crossing{"Player", "", false}),
                         [](const ::testing::TestParamInfo<Crossing>& info) {
                             return std::string(info.param.runnerTag) + "Crosses" +
                                    (*info.param.playOnTag ? info.param.playOnTag : "Nothing") +
                                    "Trigger";
                         });

}  // namespace
}  // namespace rm::test
