// One whole level played by the bot headless (the main game's, and each mode's; the main game's
// also with the content read first, as at start-up), from the loader's first frame to the press of the next-level button: the whole game (physics, tweens, UI, the bot's look at the scene) as fast as
// it runs. sim_speed is seconds of game time per second of wall time; peak_rss_mb is the
// process's peak resident memory after the run (getrusage), which includes the content read once.
// The game saves its store at every coin, each save synced to disk: the store lives in memory
// (/dev/shm) when the machine has it, so the figure is the game's and not the disk's latency,
// which on a busy machine is most of the wall time and varies tenfold from run to run.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/bot/bot.h"
#include "bench_support.h"
#include "app/bot/bot_run.h"
#include "app/common/builds.h"
#include "app/common/content_setup.h"
#include "app/common/game_modes.h"
#include "app/common/engine_setup.h"
#include "platform/content/scene_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"

namespace {

namespace fs = std::filesystem;

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

/// Level 1 of BUILD ("game" or a mode) played by the bot, once per iteration; with
/// READ_CONTENT each iteration also reads and checks the content first, as a program starts.
void BotLevel(benchmark::State& state, const std::string& build, bool readContent = false) {
    rm::Log::SetEcho(false);
    std::string error;
    const std::string contentDir = rm::app::ContentDirOf(build, rm::bench::ContentDir());
    std::shared_ptr<rm::ContentLibrary> library = rm::app::LoadContent(contentDir, error);
    if (!library) {
        state.SkipWithError(("content not found or refused: " + error).c_str());
        return;
    }
    std::error_code ec;
    const fs::path folder = rm::bench::StoreFolder();
    const fs::path store = folder / ("railmag-bot-bench-" + std::to_string(getpid()) + ".json");
    rm::AnalyticsSdk::Disable();
    double gameSeconds = 0;
    int failures = 0;
    for (auto _ : state) {
        if (readContent) library = rm::app::LoadContent(contentDir, error);
        rm::PlayerPrefs::Open(store.string());
        rm::Random::InitState(0);
        {
            rm::Engine engine;
            rm::app::InstallEngineSystems(engine);
            rm::app::Bot& bot = engine.AddSystem<rm::app::Bot>();
            rm::app::UseModeBot(bot, build);
            rm::SceneManager::SetBuild(rm::ContentBuildList(library));
            rm::app::PrepareBotStore(1, library.get());
            rm::SceneManager::LoadScene(0);
            rm::app::BotOptions level1;
            level1.enabled = true;
            if (rm::app::RunBotLevels(engine, bot, level1, [](const std::string&) {}) != 0)
                ++failures;
            gameSeconds += rm::Time::time();
        }
        rm::PlayerPrefs::Close();
    }
    fs::remove(store, ec);
    rm::Log::SetEcho(true);
    if (failures > 0) state.SkipWithError("the bot did not complete level 1");
    state.counters["sim_speed"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_mb"] = PeakRssMb();
}

void BM_HeadlessLevel(benchmark::State& state) { BotLevel(state, rm::app::kContentBuild); }
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the content read and checked each time: what `railmag-headless --bot --levels
// 1-1` costs inside the process, start-up included.
void BM_HeadlessLevelFromStart(benchmark::State& state) { BotLevel(state, rm::app::kContentBuild, true); }
BENCHMARK(BM_HeadlessLevelFromStart)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same for the runner-gate mode's level 1: runner, gun, gates, obstacles and the field.
void BM_RunnerGateLevel(benchmark::State& state) { BotLevel(state, "runner_gate"); }
BENCHMARK(BM_RunnerGateLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The arcade-idle mode's level 1: the joystick character, the zones' rings, production and piles.
void BM_ArcadeIdleLevel(benchmark::State& state) { BotLevel(state, "arcade_idle"); }
BENCHMARK(BM_ArcadeIdleLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
