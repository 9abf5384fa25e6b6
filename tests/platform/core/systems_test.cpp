#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace rm {
namespace {

struct CountingSystem : EngineSystem {
    int polls = 0;
    int ends = 0;
    void PollInput(Engine&) override { ++polls; }
    void EndOfFrame(Engine&) override { ++ends; }
};

// Adds systems from inside its own hook, as a service made on first use does.
struct Spawner : EngineSystem {
    int spawned = 0;
    void PollInput(Engine& engine) override {
        for (int i = 0; i < 8; ++i) engine.AddSystem<CountingSystem>();
        spawned += 8;
    }
};

TEST(EngineSystemsTest, ASystemAddedDuringAHookJoinsFromTheNextHook) {
    Log::SetEcho(false);
    Engine engine;
    Spawner& spawner = engine.AddSystem<Spawner>();
    engine.Step(1.0 / 60);
    CountingSystem* first = engine.GetSystem<CountingSystem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->polls, 0);  // added during the input hook: not polled this frame
    EXPECT_EQ(first->ends, 1);   // but it sees the end of the frame
    engine.Step(1.0 / 60);
    EXPECT_EQ(first->polls, 1);
    EXPECT_EQ(spawner.spawned, 16);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rm
