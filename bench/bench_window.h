#pragma once
// The window and its renderer for the window benchmarks, or a skip that says why there is none.

#include <benchmark/benchmark.h>

#include "app/window/gl/gl_renderer.h"
#include "app/window/sdl_window.h"

namespace rm::bench {

/// Opens WINDOW (540 x 960, TITLE, no vsync: the frame's own cost, not the refresh rate, and
/// MULTISAMPLES samples a pixel, by default the window's own choice) and RENDERER in it. Without a display or the OpenGL it needs, marks STATE skipped with the reason
/// and returns false (run under xvfb-run -a -s "-screen 0 1280x1024x24").
bool OpenBenchWindow(benchmark::State& state, app::SdlWindow& window, app::GlRenderer& renderer,
                     const char* title, int multisamples = app::WindowConfig::kAutomatic);

}  // namespace rm::bench
