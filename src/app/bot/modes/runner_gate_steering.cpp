#include "app/bot/modes/runner_gate_steering.h"

#include <algorithm>
#include <cmath>

namespace rm::app {
namespace {
/// Gates this close along the track stand in one row.
constexpr float kGateRowDepth = 1.5f;
/// Room kept between the runner and an obstacle's side.
constexpr float kClearance = 0.25f;
/// An obstacle still counts until its back (and the runner's) is this far behind the runner.
constexpr float kBehind = 1.5f;
/// Obstacles this close ahead are too close to steer across the front of.
constexpr float kNear = 5.f;

/// The nearest x to WANTED in LANE that no obstacle ahead covers; WANTED when none is free.
float NearestFree(float wanted, float fromZ, float toZ, const std::vector<TrackThing>& obstacles, const Lane& lane) {
    if (!Blocked(wanted, fromZ, toZ, obstacles)) return wanted;
    float best = wanted;
    float bestDistance = 1e30f;
    const float step = 0.25f;
    for (float x = lane.minX; x <= lane.maxX + 1e-3f; x += step) {
        if (Blocked(x, fromZ, toZ, obstacles)) continue;
        const float d = std::fabs(x - wanted);
        if (d < bestDistance) {
            bestDistance = d;
            best = x;
        }
    }
    return best;
}
}  // namespace

bool Blocked(float x, float fromZ, float toZ, const std::vector<TrackThing>& obstacles) {
    for (const TrackThing& o : obstacles)
        if (o.z > fromZ - kBehind && o.z < toZ && std::fabs(o.x - x) < o.value + kRunnerHalfWidth + kClearance) return true;
    return false;
}

float ChooseRunnerX(float runnerX, float runnerZ, const RunnerView& view, const Lane& lane, GatePick pick) {
    const float ahead = runnerZ + kRunnerLookAhead;
    // The next row of gates: the best signed amount in it.
    const TrackThing* nearest = nullptr;
    for (const TrackThing& g : view.gates)
        if (g.z > runnerZ && g.z < ahead && (!nearest || g.z < nearest->z)) nearest = &g;
    float wanted = runnerX;
    float untilZ = ahead;
    if (nearest) {
        const TrackThing* best = nullptr;
        for (const TrackThing& g : view.gates)
            if (std::fabs(g.z - nearest->z) < kGateRowDepth &&
                (!best || (pick == GatePick::Best ? g.value > best->value : g.value < best->value)))
                best = &g;
        wanted = best->x;
        untilZ = best->z;
    } else {
        // The nearest money ahead that can be reached without running into anything.
        const TrackThing* money = nullptr;
        for (const TrackThing& m : view.money)
            if (m.z > runnerZ && m.z < ahead && !Blocked(m.x, runnerZ, m.z + 0.5f, view.obstacles) &&
                (!money || m.z < money->z))
                money = &m;
        if (money) {
            wanted = money->x;
            untilZ = money->z + 0.5f;
        }
    }
    wanted = std::clamp(wanted, lane.minX, lane.maxX);
    float target = NearestFree(wanted, runnerZ, std::max(untilZ, runnerZ + 6.f), view.obstacles, lane);
    // Never across the front of an obstacle about to be passed: stop at its side instead.
    for (const TrackThing& o : view.obstacles) {
        if (o.z <= runnerZ - kBehind || o.z >= runnerZ + kNear) continue;
        const float reach = o.value + kRunnerHalfWidth + kClearance;
        const float left = o.x - reach, right = o.x + reach;
        if (runnerX <= left && target > left) target = left;
        else if (runnerX >= right && target < right) target = right;
    }
    return target;
}

}  // namespace rm::app
