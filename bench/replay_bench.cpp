// A recorded Level 1 (the bot's, recorded once headless) replayed as railmag-headless --replay
// plays it: the recorded store, the recorded steps and pointer, every system but the bot, as fast
// as it runs. sim_speed is seconds of game time per second of wall time; sim_speed_cpu per second
// of this process's CPU time, which a machine busy with other work does not lower. With verify
// (the argument 1) every 60th frame's state is also digested and compared, as --verify does.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "app/common/session_player.h"
#include "app/common/session_recorder.h"
#include "app/common/session_setup.h"
#include "bench_support.h"
#include "platform/content/scene_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/store_file.h"
#include "platform/services/analytics_sdk.h"

namespace {

namespace fs = std::filesystem;

// Records the bot's Level 1 into PATH, from a fresh store at STORE.
bool RecordLevel1(const std::shared_ptr<rm::ContentLibrary>& library, const std::string& path,
                  const std::string& store, std::string& error) {
    rm::PlayerPrefs::Open(store);
    rm::app::RunOptions run;
    run.build = "game";
    run.analytics = false;
    rm::app::ContentOptions content;
    content.dir = rm::bench::ContentDir();
    rm::app::PrepareBotStore(1, library.get());
    bool ok = false;
    {
        rm::Engine engine;
        rm::app::InstallEngineSystems(engine);
        rm::app::SessionRecorder& recorder = engine.AddSystem<rm::app::SessionRecorder>();
        if (recorder.Open(path, rm::app::RecordingHeader(run, content, {}), error)) {
            rm::app::Bot& bot = engine.AddSystem<rm::app::Bot>();
            rm::SceneManager::SetBuild(rm::ContentBuildList(library));
            rm::SceneManager::LoadScene(0);
            rm::app::BotOptions level1;
            level1.enabled = true;
            ok = rm::app::RunBotLevels(engine, bot, level1, [](const std::string&) {}) == 0;
            recorder.Finish(engine);
            if (!ok) error = "the bot did not complete level 1";
        }
    }
    rm::PlayerPrefs::Close();
    return ok;
}

void BM_ReplayLevel(benchmark::State& state) {
    const bool verify = state.range(0) != 0;
    rm::Log::SetEcho(false);
    std::string error;
    const std::shared_ptr<rm::ContentLibrary> library = rm::app::LoadContent(rm::bench::ContentDir(), error);
    if (!library) {
        state.SkipWithError(("content not found or refused: " + error).c_str());
        return;
    }
    const fs::path folder = rm::bench::StoreFolder();
    const std::string stem = "railmag-replay-bench-" + std::to_string(getpid());
    const std::string path = (folder / (stem + ".rec")).string();
    const std::string store = (folder / (stem + ".json")).string();
    rm::AnalyticsSdk::Disable();
    std::optional<rm::app::SessionRecording> recording;
    if (RecordLevel1(library, path, store, error)) recording = rm::app::SessionRecording::Load(path, error);
    if (!recording || !recording->end) {
        state.SkipWithError(("no recording of level 1: " + error).c_str());
        rm::Log::SetEcho(true);
        return;
    }

    double gameSeconds = 0;
    int departed = 0;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        // The store the recorded run began with, as --replay writes it.
        rm::store_file::WriteAtomically(store, rm::store_format::Encode(recording->store), error);
        rm::PlayerPrefs::Open(store);
        {
            rm::Engine engine;
            rm::app::SessionPlayer& player = engine.AddSystem<rm::app::SessionPlayer>(*recording, verify);
            rm::app::InstallEngineSystems(engine);
            rm::SceneManager::SetBuild(rm::ContentBuildList(library));
            rm::SceneManager::LoadScene(0);
            const rm::app::ReplayResult result = rm::app::PlaySession(engine, player, *recording);
            if (result.state.digest != recording->end->digest || !result.departure.empty()) ++departed;
            gameSeconds += rm::Time::time();
        }
        rm::PlayerPrefs::Close();
    }
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::error_code ec;
    fs::remove(path, ec);
    fs::remove(store, ec);
    rm::Log::SetEcho(true);
    if (departed > 0) state.SkipWithError("the replay did not end in the recorded state");
    state.counters["sim_speed"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["sim_speed_cpu"] = cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0.0;
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = static_cast<double>(recording->frames.size());
}
BENCHMARK(BM_ReplayLevel)->ArgName("verify")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
