// Splines: the cost of placing objects along a track, and of rebuilding a track's distance table.

#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"

namespace rm {
namespace {

// A level-length track: 100 points over about 500 units, winding gently side to side.
std::vector<Vec3> TrackPoints() {
    std::vector<Vec3> points;
    for (int i = 0; i < 100; ++i) {
        const float z = static_cast<float>(i) * 5.f;
        points.push_back({std::sin(z * 0.05f) * 6.f, 0, z});
    }
    return points;
}

// One point and tangent at a distance along the track: a follower's placement without the engine.
void BM_SplineEvaluate(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    Spline& spline = GameObject::Create("track")->AddComponent<Spline>();
    spline.SetPoints(TrackPoints());
    const float length = spline.Length();
    float d = 0;
    for (auto _ : state) {
        d += 0.37f;
        if (d > length) d -= length;
        benchmark::DoNotOptimize(spline.PlacementAtDistance(d));
    }
    state.SetItemsProcessed(state.iterations());
    Log::SetEcho(true);
}
BENCHMARK(BM_SplineEvaluate);

// Rebuilding the distance table of the whole track after a point moved.
void BM_SplineRebuild(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    Spline& spline = GameObject::Create("track")->AddComponent<Spline>();
    spline.SetPoints(TrackPoints());
    float y = 0;
    for (auto _ : state) {
        spline.SetPoint(50, {0, y += 1e-4f, 250});
        benchmark::DoNotOptimize(spline.Length());
    }
    Log::SetEcho(true);
}
BENCHMARK(BM_SplineRebuild)->Unit(benchmark::kMicrosecond);

// A frame with N followers on the track (runners, magnets, moving pickups).
void BM_SplineFollowers(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    Spline& spline = GameObject::Create("track")->AddComponent<Spline>();
    spline.SetPoints(TrackPoints());
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        SplineFollower& f = GameObject::Create("runner")->AddComponent<SplineFollower>();
        f.spline = &spline;
        f.followSpeed = 7.5f;
        f.SetPercent(static_cast<float>(i) / static_cast<float>(n));
    }
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
    Log::SetEcho(true);
}
BENCHMARK(BM_SplineFollowers)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rm
