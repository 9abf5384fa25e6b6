// What saving the preference store costs.
// BM_StoreSave: one save of a typical store: encoding, writing, syncing and renaming. The figure
// is dominated by fsync, so it depends on the file system of the temp folder.
// BM_StoreSaveKeys/N: one save of a store of N keys, in memory (/dev/shm where the machine has
// it) so the figure is the store's own work; it should grow with N and no faster.
// BM_CoinFrame/0 and /1: one frame of level 1 in play (the bot has started the level and steers
// it), without and with a coin collected in it (the game's StoreMoney: money stored and a save
// asked for). The store lives on the temp folder's real disk: a coin must cost the frame no
// fsync, the writer thread does the writing. 600 frames: ten seconds of play, inside the level.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/common/builds.h"
#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "app/common/game_modes.h"
#include "bench_support.h"
#include "flow/game_controller.h"
#include "platform/content/scene_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/analytics_sdk.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace {

void BM_StoreSave(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "railmag-store-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        rm::PreferenceStore store(folder + "/prefs.json");
        // 200 keys of the kinds a game keeps: counters, amounts and names.
        for (int k = 0; k < 200; ++k) {
            const std::string key = "Key" + std::to_string(k);
            switch (k % 3) {
                case 0: store.SetInt(key, k * 7); break;
                case 1: store.SetFloat(key, k * 0.37f); break;
                default: store.SetString(key, "value " + std::to_string(k)); break;
            }
        }
        int counter = 0;
        for (auto _ : state) {
            store.SetInt("Counter", ++counter);  // a real save follows a change
            if (!store.Save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

// A fresh folder under BASE, removed with everything in it when this goes away.
class BenchFolder {
public:
    explicit BenchFolder(const std::filesystem::path& base) {
        std::string pattern = (base / "railmag-store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void BM_StoreSaveKeys(benchmark::State& state) {
    std::error_code ec;
    const bool shm = std::filesystem::is_directory("/dev/shm", ec);
    BenchFolder folder(shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path());
    if (folder.path().empty()) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    rm::PreferenceStore store(folder.path() + "/prefs.json");
    const auto keys = state.range(0);
    for (int64_t k = 0; k < keys; ++k) {
        const std::string key = "Key" + std::to_string(k);
        switch (k % 3) {
            case 0: store.SetInt(key, static_cast<int>(k)); break;
            case 1: store.SetFloat(key, static_cast<float>(k) * 0.37f); break;
            default: store.SetString(key, "value " + std::to_string(k)); break;
        }
    }
    int counter = 0;
    for (auto _ : state) {
        store.SetInt("Counter", ++counter);
        if (!store.Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.counters["ns_per_key"] = benchmark::Counter(
        static_cast<double>(keys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(shm ? "in /dev/shm" : "in the temp folder");
}
BENCHMARK(BM_StoreSaveKeys)->Arg(200)->Arg(40000)->Unit(benchmark::kMicrosecond);

void BM_CoinFrame(benchmark::State& state) {
    const bool coin = state.range(0) != 0;
    rm::Log::SetEcho(false);
    std::string error;
    const std::shared_ptr<rm::ContentLibrary> library = rm::app::LoadContent(rm::bench::ContentDir(), error);
    if (!library) {
        rm::Log::SetEcho(true);
        state.SkipWithError(("content not found or refused (run from the source folder): " + error).c_str());
        return;
    }
    BenchFolder folder(std::filesystem::temp_directory_path());
    rm::AnalyticsSdk::Disable();
    rm::PlayerPrefs::Open(folder.path() + "/prefs.json");
    std::string scene;
    {
        rm::Engine engine;
        rm::app::InstallEngineSystems(engine);
        rm::app::Bot& bot = engine.AddSystem<rm::app::Bot>();
        rm::app::UseModeBot(bot, rm::app::kContentBuild);
        rm::SceneManager::SetBuild(rm::ContentBuildList(library));
        rm::app::PrepareBotStore(1, library.get());
        rm::SceneManager::LoadScene(0);
        // The loader, the start panel, the bot's start touch; then a second of play.
        for (int frame = 0; frame < 1200 && !PanelManager::IsPanelActive<GamePlayPanel>(); ++frame)
            engine.Step(1.0 / 60);
        engine.RunFrames(60);
        if (!GameController::instance || !PanelManager::IsPanelActive<GamePlayPanel>()) {
            state.SkipWithError("the bot did not start level 1");
        } else {
            for (auto _ : state) {
                if (coin) GameController::StoreMoney(1.f);
                engine.Step(1.0 / 60);
            }
        }
        scene = rm::SceneManager::GetActiveScene().name();
    }
    rm::PlayerPrefs::Close();
    rm::Log::SetEcho(true);
    state.SetLabel(std::string(coin ? "a coin collected in the frame" : "no coin") + ", " + scene);
}
BENCHMARK(BM_CoinFrame)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
