// Engine core: the cost of a frame over many behaviours, of the frame profile, and of copying a
// template.

#include <benchmark/benchmark.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rm {
namespace {

class EmptyStep : public Behaviour {
    RM_COMPONENT(EmptyStep)
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// One frame over N behaviours whose per-frame step does nothing of note: the engine's own cost.
void BM_FrameBehaviours(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    const int n = static_cast<int>(state.range(0));
    Scene& scene = SceneManager::GetActiveScene();
    for (int i = 0; i < n; ++i) scene.CreateObject("b").AddComponent<EmptyStep>();
    engine.Step(1.0 / 60);  // everything started
    for (auto _ : state) engine.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    Log::SetEcho(true);
}
BENCHMARK(BM_FrameBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// An empty frame with the frame profile off (0) and on (1): what profiling adds to every frame
// (a clock read for each phase and a row kept), and that off it adds nothing beyond a test a phase.
void BM_EmptyFrameProfile(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.profile().SetEnabled(state.range(0) != 0);
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
    Log::SetEcho(true);
}
BENCHMARK(BM_EmptyFrameProfile)->ArgName("profile")->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

class GatePiece : public Behaviour {
    RM_COMPONENT(GatePiece)
public:
    float speed = 1;
    Ref<Transform> anchor;
};

// Instantiate + Destroy of a 20-object template (a root with 19 children, each with a behaviour
// that references the root), destroyed at the end of the same frame. The frame itself is part of
// the figure: its only work is the twenty Starts and the queued destruction.
void BM_InstantiateDestroy(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    auto tmpl = GameObject::CreateTemplate("Gate");
    tmpl->AddComponent<GatePiece>();
    for (int i = 0; i < 19; ++i) {
        GameObject* child = GameObject::Create("Piece", &tmpl->transform());
        child->AddComponent<GatePiece>().anchor = &tmpl->transform();
    }
    for (auto _ : state) {
        GameObject* copy = Instantiate(*tmpl, Vec3(0, 0, 5), Quat(1, 0, 0, 0));
        Destroy(copy);
        engine.Step(1.0 / 60);
    }
    Log::SetEcho(true);
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rm
