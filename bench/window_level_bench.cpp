// A real level in the window, mid-play: the shipped content's level 3 (stick-figure runner and
// enemies, gates with world text, coins, particles, soft shadows, the gameplay panel's HUD)
// played by the bot through the pointer at 540 x 960, each iteration one whole frame: input,
// fixed steps, behaviours, tweens, gathering the scene, drawing it through OpenGL and waiting
// for the GPU (glFinish). The level is played for 18 s of game time first (into its gun run),
// then 240 frames (4 s) are measured, all of them inside the level. The target on a phone-sized
// window is a frame in 16.7 ms or less. BM_WindowFrame (window_bench.cpp) is the synthetic peer.
// Needs a display (run under xvfb-run -a -s "-screen 0 1280x1024x24"); skips without.
// RAILMAG_BENCH_SCREENSHOT=FILE.png writes the frame after the measured ones, to see what was drawn.
// The argument is the multisampling: -1 the window's own choice (none on a software renderer, 4x
// on a graphics card), or the samples a pixel asked for as --msaa would. Besides the mean, each
// run reports the median and the 99th percentile of its frames (median_ms, p99_ms): a frame's
// budget is about the slow ones.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "app/window/gl/gl_renderer.h"
#include "app/window/sdl_window.h"
#include "app/window/window_system.h"
#include "bench_support.h"
#include "bench_window.h"
#include "platform/content/scene_loader.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

constexpr long kLevel = 3;
constexpr double kPlayBefore = 18;  // seconds of play before the measured frames
constexpr int kMeasuredFrames = 240;

void BM_WindowLevelFrame(benchmark::State& state) {
    const bool warm = bench::ShaderCacheWarm();
    Log::SetEcho(false);
    std::string error;
    const std::shared_ptr<ContentLibrary> library = app::LoadContent(bench::ContentDir(), error);
    if (!library) {
        Log::SetEcho(true);
        state.SkipWithError(("content not found or refused: " + error).c_str());
        return;
    }
    app::SdlWindow window;
    app::GlRenderer renderer;
    const int multisamples = static_cast<int>(state.range(0));
    if (!bench::OpenBenchWindow(state, window, renderer, "Railmag level benchmark", multisamples)) return;
    const fs::path store =
        fs::path(bench::StoreFolder()) / ("railmag-level-bench-" + std::to_string(getpid()) + ".json");
    AnalyticsSdk::Disable();
    PlayerPrefs::Open(store.string());
    Random::InitState(0);
    bool inPlay = true;
    {
        Engine engine;
        auto& view = engine.AddSystem<app::WindowSystem>(window, renderer);
        app::InstallEngineSystems(engine);
        engine.AddSystem<app::Bot>();
        SceneManager::SetBuild(ContentBuildList(library));
        app::PrepareBotStore(kLevel, library.get());
        SceneManager::LoadScene(0);
        // Loader, start panel and the bot's press, then into the level.
        double playingSince = -1;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            engine.Step(1.0 / 60);
            const bool playing = PanelManager::IsPanelActive<GamePlayPanel>();
            if (playing && playingSince < 0) playingSince = Time::time();
            if (playingSince >= 0 && Time::time() - playingSince >= kPlayBefore) break;
        }
        glFinish();
        inPlay = PanelManager::IsPanelActive<GamePlayPanel>();
        std::size_t meshes = 0, texts = 0, ui = 0;
        double triangles = 0;
        // All the process's threads, software GL's rasteriser threads included: how much of the
        // machine a frame takes, beside how long it takes (a loaded machine stretches the second
        // far more than the first).
        const double cpuBefore = bench::ProcessCpuSeconds();
        std::vector<double> frameMs;
        frameMs.reserve(kMeasuredFrames);
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            engine.Step(1.0 / 60);
            glFinish();
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            meshes += view.drawList().meshes.size();
            texts += view.drawList().texts.size();
            ui += view.drawList().ui.size();
            triangles += static_cast<double>(view.lastMeshTriangles());
        }
        const double cpuSpent = bench::ProcessCpuSeconds() - cpuBefore;
        inPlay = inPlay && PanelManager::IsPanelActive<GamePlayPanel>();
        // RAILMAG_BENCH_SCREENSHOT=FILE.png keeps a picture of the frame after the measured ones.
        if (const char* shot = std::getenv("RAILMAG_BENCH_SCREENSHOT")) {
            view.RequestScreenshot(shot);
            engine.Step(1.0 / 60);
        }
        std::sort(frameMs.begin(), frameMs.end());
        const auto rank = [&frameMs](double fraction) {
            if (frameMs.empty()) return 0.0;
            const auto i = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(frameMs.size()))) - 1;
            return frameMs[std::min(i, frameMs.size() - 1)];
        };
        state.counters["median_ms"] = rank(0.5);
        state.counters["p99_ms"] = rank(0.99);
        state.counters["draw_calls"] = view.lastDrawCalls();
        const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["meshes"] = static_cast<double>(meshes) / frames;
        state.counters["world_texts"] = static_cast<double>(texts) / frames;
        state.counters["triangles"] = triangles / frames;
        state.counters["all_threads_cpu_ms"] = cpuSpent * 1000 / frames;
        state.counters["ui_items"] = static_cast<double>(ui) / frames;
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        state.SetLabel("level " + std::to_string(kLevel) + ", " + std::to_string(w) + "x" +
                       std::to_string(h) + ", " + window.glDescription() +
                       (warm ? ", shader cache warm" : ", shader cache cold"));
    }
    PlayerPrefs::Close();
    std::error_code ec;
    fs::remove(store, ec);
    Log::SetEcho(true);
    if (!inPlay) state.SkipWithError("the level was not in play for every measured frame");
}
BENCHMARK(BM_WindowLevelFrame)
    ->ArgName("msaa")
    ->Arg(app::WindowConfig::kAutomatic)
    ->Arg(4)
    ->Arg(0)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace rm
