// The window's frame: gathering the scene, drawing it through OpenGL and presenting it, at
// 540 x 960 with N synthetic mesh objects (built-in shapes, no UI, text, particles or shadows)
// under one camera; BM_WindowLevelFrame (window_level_bench.cpp) draws a real level instead. Repeated meshes go out in one instanced call
// per kind. Needs a display (run under xvfb-run -a -s "-screen 0 1280x1024x24"); skips without.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/window/gl/gl_renderer.h"
#include "bench_support.h"
#include "bench_window.h"
#include "app/window/sdl_window.h"
#include "app/window/window_system.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"

namespace rm {
namespace {

void BM_WindowFrame(benchmark::State& state) {
    const bool warm = bench::ShaderCacheWarm();
    Log::SetEcho(false);
    app::SdlWindow window;
    app::GlRenderer renderer;
    if (!bench::OpenBenchWindow(state, window, renderer, "Railmag benchmark")) return;
    {
        Engine engine;
        auto& view = engine.AddSystem<app::WindowSystem>(window, renderer);
        Scene& scene = SceneManager::GetActiveScene();
        GameObject& eye = scene.CreateObject("Main Camera");
        eye.SetTag(Camera::kMainCameraTag);
        eye.transform().SetPosition({0, 12, -14});
        eye.transform().LookAt({0, 0, 30});
        eye.AddComponent<Camera>();

        // A track's worth of objects: four shapes in four colours, in rows down the road.
        const MeshKind kinds[] = {MeshKind::Cube, MeshKind::Sphere, MeshKind::Cylinder,
                                  MeshKind::Capsule};
        MaterialHandle materials[] = {Material::Create("a", Color::Hex(0xe8453c)),
                                      Material::Create("b", Color::Hex(0x3c8ce8)),
                                      Material::Create("c", Color::Hex(0x36c46a)),
                                      Material::Create("d", Color::Hex(0xf2f2f2))};
        const int n = static_cast<int>(state.range(0));
        for (int i = 0; i < n; ++i) {
            GameObject& o = scene.CreateObject("Block");
            o.transform().SetPosition(
                {static_cast<float>(i % 10) - 4.5f, 0.5f, 2.f + static_cast<float>(i / 10) * 0.5f});
            o.transform().SetLocalScale(Vec3(0.4f));
            MeshRenderer& r = o.AddComponent<MeshRenderer>();
            r.SetMesh(kinds[i % 4]);
            r.SetSharedMaterial(materials[(i / 4) % 4]);
        }
        for (int i = 0; i < 30; ++i) engine.Step(1.0 / 60);  // warm up: shaders, buffers, caches
        glFinish();
        for (auto _ : state) {
            engine.Step(1.0 / 60);
            glFinish();
        }
        state.counters["draw_calls"] = view.lastDrawCalls();
        state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
        int w = 0, h = 0;
        window.DrawableSize(w, h);
        state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + ", " + window.glDescription() +
                       (warm ? ", shader cache warm" : ", shader cache cold"));
    }
    Log::SetEcho(true);
}
BENCHMARK(BM_WindowFrame)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rm
