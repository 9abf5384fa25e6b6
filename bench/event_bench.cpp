// Events: what a raise costs over N handlers, and that it allocates nothing (no handler is copied
// to be called); and what subscribing and letting go costs, as a component does on each enable.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "platform/core/event.h"

namespace rm {
namespace {

// A raise over N handlers, each capturing a little state as the game's handlers do.
void BM_EventRaise(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Event<int> event;
    std::vector<Subscription> held;
    std::vector<long> sums(static_cast<std::size_t>(n));
    const std::string label = "a handler's captured name, longer than a short string";
    for (int i = 0; i < n; ++i)
        held.push_back(event.Subscribe([&sums, i, label](int v) { sums[static_cast<std::size_t>(i)] += v + label.size(); }));
    uint64_t allocations = 0;
    {
        bench::AllocationCounter counter;
        int v = 0;
        for (auto _ : state) event.Raise(++v);
        allocations = counter.count();
    }
    benchmark::DoNotOptimize(sums.data());
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["allocs_per_raise"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EventRaise)->ArgName("handlers")->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kNanosecond);

// A subscription made and reset on an event that already has N others: a component's OnEnable
// and OnDisable on one of the game's shared events.
void BM_EventSubscribeAndReset(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Event<> event;
    std::vector<Subscription> others;
    int calls = 0;
    for (int i = 0; i < n; ++i) others.push_back(event.Subscribe([&calls] { ++calls; }));
    for (auto _ : state) {
        Subscription s = event.Subscribe([&calls] { ++calls; });
        benchmark::DoNotOptimize(s);
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_EventSubscribeAndReset)->ArgName("others")->Arg(0)->Arg(16)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace rm
