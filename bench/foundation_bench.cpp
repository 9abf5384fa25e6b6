// What the game's number texts cost: panels rewrite the money counter and gate texts whenever a
// value changes, sometimes on many objects in one frame.

#include <benchmark/benchmark.h>

#include <string>

#include "foundation/number_format.h"
#include "foundation/quorl_extensions.h"

namespace {

// A spread of the values the game shows: small amounts, prices, money in K and M.
constexpr float kValues[] = {0.f, 7.f, 12.5f, 150.f, 999.95f, 1049.f, 1500.f, 12000.f,
                             187500.f, 999999.f, 2.5e6f, 3.75e9f, -2500.f, 0.1f, 47.5f, 1e5f};
constexpr std::size_t kCount = sizeof kValues / sizeof kValues[0];

void BM_ConvertNumberToString(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = QuorlExtensions::QX_ConvertNumberToString(kValues[i++ % kCount]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ConvertNumberToString);

void BM_DefaultNumberForm(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = NumberFormat::Default(kValues[i++ % kCount]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_DefaultNumberForm);

}  // namespace
