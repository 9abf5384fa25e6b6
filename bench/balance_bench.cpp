// One simulated player of a balance run through levels 1-30, as a player's process plays them:
// from a freshly checked library (each player's process inherits one), a fresh store, and the
// profile drawn for player 1 of seed 0. The content check runs outside the timing, once per
// player, as the run's parent process does it once for all. levels_per_s is levels played per
// second of wall time on one core; a balance run on N cores plays about N times as many.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/balance/balance_player.h"
#include "app/common/builds.h"
#include "app/common/content_setup.h"
#include "app/common/game_modes.h"
#include "bench_support.h"
#include "platform/content/content_library.h"
#include "platform/core/log.h"

namespace {

void BM_BalancePlayer(benchmark::State& state) {
    rm::Log::SetEcho(false);
    const std::string contentDir = rm::app::ContentDirOf(rm::app::kContentBuild, rm::bench::ContentDir());
    rm::app::BotOptions levels;
    levels.enabled = true;
    levels.first = 1;
    levels.last = 30;
    rm::app::RunOptions run;
    run.build = rm::app::kContentBuild;
    run.analytics = false;
    long played = 0;
    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        std::shared_ptr<rm::ContentLibrary> library = rm::app::LoadContent(contentDir, error);
        if (!library) {
            state.SkipWithError(("content not found or refused: " + error).c_str());
            break;
        }
        state.ResumeTiming();
        long rows = 0;
        if (rm::app::PlayBalancePlayer(1, levels, run, library, rm::app::BalanceStoreFolder(),
                                       [&rows](const rm::app::BalanceRow&) { ++rows; }) != 0)
            ++failures;
        played += rows;
    }
    rm::Log::SetEcho(true);
    if (failures > 0) state.SkipWithError("the player's levels did not all play");
    state.counters["levels_per_s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BalancePlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
