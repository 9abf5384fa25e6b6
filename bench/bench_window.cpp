/*
 * Opens the window, then starts the renderer, and stops at the first failure, marking the
 * benchmark skipped with that step's error.
 */
#include "bench_window.h"

#include <string>

#include "app/window/gl/text_textures.h"
#include "platform/core/log.h"

namespace rm::bench {

bool OpenBenchWindow(benchmark::State& state, app::SdlWindow& window, app::GlRenderer& renderer,
                     const char* title, int multisamples) {
    app::WindowConfig config;
    config.title = title;
    config.multisamples = multisamples;
    config.vsync = false;
    std::string error;
    if (!window.Open(config, error)) {
        // Both failure paths turn log echo on before skipping; success leaves the echo setting as
        // it was.
        Log::SetEcho(true);
        state.SkipWithError(("no display: " + error + " (run under xvfb-run)").c_str());
        return false;
    }
    if (!renderer.Init(app::TextTextures::kDefaultFont, error)) {
        Log::SetEcho(true);
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

}  // namespace rm::bench
