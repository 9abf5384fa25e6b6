// What the effects and world text cost a frame: a confetti burst's particles worked out from its
// clock, and a gate label laid out between words (the window caches layouts; this is a miss).
#include <benchmark/benchmark.h>

#include <vector>

#include "app/window/gl/text_fit.h"
#include "app/window/particle_view.h"
#include "platform/render/particle_system.h"

namespace {

void BM_ConfettiParticles(benchmark::State& state) {
    rm::ParticleSystem p;
    rm::ParticleEmission& e = p.emission;
    e.duration = 0.35f;
    e.ratePerSecond = 300;
    e.burst = 90;
    e.maxParticles = 260;
    e.startLifetime = 3.2f;
    e.startSpeed = 8;
    e.drag = 1.3f;
    e.gravity = 4;
    e.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    e.look = rm::ParticleLook::Flake;
    e.spin = 420;
    e.shape = rm::ParticleShape::Cone;
    e.shapeRadius = 5;
    p.Play();
    p.Simulate(1);
    rm::app::DrawList list;
    for (auto _ : state) {
        list.meshes.clear();
        rm::app::AppendParticles(p, rm::Mat4(1.f), glm::mat3(1.f), list);
        benchmark::DoNotOptimize(list.meshes.data());
    }
    state.counters["particles"] = static_cast<double>(list.meshes.size());
}
BENCHMARK(BM_ConfettiParticles);

void BM_FitGateLabel(benchmark::State& state) {
    auto width = [](std::string_view s) { return 0.62f * static_cast<float>(s.size()); };
    rm::app::TextFitRequest r;
    r.box = {2.8f, 2};
    r.autoSize = true;
    r.minSize = 0.2f;
    r.maxSize = 1.2f;
    for (auto _ : state) {
        rm::app::TextFit fit = rm::app::FitText("+12\nFire Rate", r, width);
        benchmark::DoNotOptimize(fit.size);
    }
}
BENCHMARK(BM_FitGateLabel);

}  // namespace
