// The runner-gate bot's choice of where to steer, on small hand-made tracks.

#include <gtest/gtest.h>

#include "app/bot/modes/runner_gate_steering.h"

namespace rm::app {
namespace {

const Lane kLane{-3.6f, 3.6f};

TEST(RunnerGateSteering, TakesTheBetterGateGoesAroundBlocksAndOverMoney) {
    const std::vector<TrackThing> pair{{-1.75f, 10, 6}, {1.75f, 10, -3}};
    const struct {
        const char* what;
        float x, z;
        RunnerView view;
        GatePick pick;
        float lo, hi;  // where the answer must lie
    } cases[] = {
        {"the better gate of the row", 1, 0, {pair, {}, {}}, GatePick::Best, -1.8f, -1.7f},
        {"the worse one when told", -1, 0, {pair, {}, {}}, GatePick::Worst, 1.7f, 1.8f},
        {"a negative pair: the less bad", 0, 0, {{{-1.75f, 10, -5}, {1.75f, 10, -1}}, {}, {}}, GatePick::Best, 1.7f, 1.8f},
        {"a gate beyond the look-ahead is not yet chosen", 0.5f, 0, {{{-1.75f, 30, 6}}, {}, {}}, GatePick::Best, 0.5f, 0.5f},
        {"the nearest money ahead", 0, 0, {{}, {}, {{2, 6, 0}, {-2, 9, 0}}}, GatePick::Best, 2, 2},
        {"money behind a block is left", 0, 0, {{}, {{2, 5, 1.2f}}, {{2, 8, 0}, {-2, 12, 0}}}, GatePick::Best, -2, -2},
        {"around a block before the better gate", -1.75f, 0, {pair, {{-1.8f, 6, 1.2f}}, {}}, GatePick::Best, 0.15f, 3.6f},
        {"straight on is kept when it is free", 3, 0, {{}, {{-2, 4, 1.2f}}, {}}, GatePick::Best, 3, 3},
    };
    for (const auto& c : cases) {
        const float x = ChooseRunnerX(c.x, c.z, c.view, kLane, c.pick);
        EXPECT_GE(x, c.lo) << c.what;
        EXPECT_LE(x, c.hi) << c.what;
        EXPECT_FALSE(Blocked(x, c.z, c.z + 8, c.view.obstacles)) << c.what;
    }
}

TEST(RunnerGateSteering, NeverCrossesTheFrontOfABlockItIsAboutToPass) {
    // Left of a block 2 ahead, with the wanted gate on its far side: the runner waits at the
    // block's edge instead of cutting across its front.
    const RunnerView view{{{2, 12, 8}}, {{0, 2, 1.2f}}, {}};
    const float x = ChooseRunnerX(-2.5f, 0, view, kLane);
    EXPECT_LE(x, -1.95f);
    // Once past it, it goes.
    EXPECT_NEAR(ChooseRunnerX(-2.5f, 4, view, kLane), 2, 1e-4);
}

}  // namespace
}  // namespace rm::app
