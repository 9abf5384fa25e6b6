// Tween engine: the per-frame cost of many running tweens, the cost of starting one, and the same
// float animations driven by tweeny for comparison.

#include <benchmark/benchmark.h>

#include <cstdint>  // tweeny uses uint16_t without including it
#include <tweeny/tweeny.h>

#include <vector>

#include "alloc_counter.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/value_tweens.h"

namespace rm {
namespace {

constexpr double kFrame = 1.0 / 60;

benchmark::Counter PerItem(int n) {
    return benchmark::Counter(static_cast<double>(n),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// N root objects, each with a position tween that swings forever: one engine frame per iteration.
void BM_TweenPositions(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    TweenSystem::Install(engine);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        Transform& t = GameObject::Create("mover")->transform();
        t.SetPosition(Vec3(static_cast<float>(i % 100), 0, static_cast<float>(i / 100)));
        tween::Move(t, t.position() + Vec3(0, 2, 5), 1.5f).SetLoops(-1, LoopType::Yoyo);
    }
    engine.RunFrames(3, kFrame);  // every tween started, every list at its size
    uint64_t allocations = 0;
    {
        bench::AllocationCounter counter;
        for (auto _ : state) engine.Step(kFrame);
        allocations = counter.count();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_tween"] = PerItem(n);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Log::SetEcho(true);
}
BENCHMARK(BM_TweenPositions)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Starting one position tween with an ease and a completion callback. Every 1024 starts the
// tweens are killed and recycled by an advance, inside the timing: what a start really costs once
// it has also ended.
void BM_TweenStart(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    TweenSystem& system = TweenSystem::Install(engine);
    constexpr int kBatch = 1024;
    std::vector<Transform*> targets;
    for (int i = 0; i < kBatch; ++i) targets.push_back(&GameObject::Create("target")->transform());
    int completions = 0;
    int i = 0;
    uint64_t allocations = 0;
    {
        bench::AllocationCounter counter;
        for (auto _ : state) {
            Tween h = tween::Move(*targets[i], Vec3(1, 2, 3), 0.5f)
                          .SetEase(Ease::OutBack)
                          .OnComplete([&completions] { ++completions; });
            benchmark::DoNotOptimize(h);
            if (++i == kBatch) {
                i = 0;
                Tween::KillAll();
                system.Advance(0, 0);
            }
        }
        allocations = counter.count();
    }
    state.counters["allocs_per_start"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Log::SetEcho(true);
}
BENCHMARK(BM_TweenStart);

// N float values, each eased 0 -> 1 -> 0 over a second per leg with OutQuad, written through a
// setter into an array: ours.
void BM_TweenFloats(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    TweenSystem::Install(engine);
    const int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        float* out = &values[static_cast<std::size_t>(i)];  // lives as long as the benchmark
        tween::Float(0, 1, 1, [out](float v) { *out = v; }).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
    }
    engine.RunFrames(3, kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_value"] = PerItem(n);
    Log::SetEcho(true);
}
BENCHMARK(BM_TweenFloats)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same animations with tweeny: 1000 ticks (ms) per leg, stepped 16 ticks a frame, turned
// round at each end.
void BM_TweenyFloats(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        tweens.push_back(tweeny::from(0.f).to(1.f).during(1000).via(tweeny::easing::quadraticOut));
    std::vector<float> values(static_cast<std::size_t>(n));
    auto frame = [&] {
        for (std::size_t i = 0; i < tweens.size(); ++i) {
            tweeny::tween<float>& t = tweens[i];
            values[i] = t.step(16);
            if (t.progress() >= 1.f) t.backward();
            else if (t.progress() <= 0.f) t.forward();
        }
    };
    for (int i = 0; i < 3; ++i) frame();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_value"] = PerItem(n);
}
BENCHMARK(BM_TweenyFloats)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rm
