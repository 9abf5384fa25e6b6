// Sound: what a play costs through the pool, what a frame of the audio system costs with many
// voices following their objects, and what making the synthesised effects costs at load.

#include <benchmark/benchmark.h>

#include <string_view>

#include "alloc_counter.h"
#include "foundation/audio_controller.h"
#include "foundation/simple_audio_event.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A pool of N members of which all but the last loop: each take scans to the last one.
void BM_PoolTakeLastFree(benchmark::State& state) {
    rm::Log::SetEcho(false);
    rm::Engine engine;
    rm::AudioSystem::Install(engine);
    AudioController& pool = rm::GameObject::Create("Sound Pool")->AddComponent<AudioController>();
    const int n = static_cast<int>(state.range(0));
    while (static_cast<int>(pool.audioSources.size()) < n) pool.CreateAudioSource();
    for (int i = 0; i < n - 1; ++i) {
        rm::AudioSource* s =
            pool.audioSources[static_cast<std::size_t>(i)]->GetComponent<rm::AudioSource>();
        s->SetClip(rm::SoundBank::Get("click"));
        s->SetLoop(true);
        s->Play();
    }
    for (auto _ : state) benchmark::DoNotOptimize(&pool.GetAvailableSource());
    state.counters["members"] = n;
}
BENCHMARK(BM_PoolTakeLastFree)->Arg(5)->Arg(16)->Arg(31);

// A shot fired: a free source from the pool and a simple event played on it; steady state
// (the pool has reached its size), one frame every ten plays so that sounds end.
void BM_PlayEventThroughPool(benchmark::State& state) {
    rm::Log::SetEcho(false);
    rm::Engine engine;
    rm::AudioSystem::Install(engine);
    AudioController& pool = rm::GameObject::Create("Sound Pool")->AddComponent<AudioController>();
    SimpleAudioEvent shot;
    shot.clips = {rm::SoundBank::Get("shot"), rm::SoundBank::Get("shot:1"),
                  rm::SoundBank::Get("shot:2")};
    auto playTen = [&] {
        for (int i = 0; i < 10; ++i) shot.Play(pool.GetAvailableSource());
        engine.Step(kFrame);
    };
    for (int i = 0; i < 120; ++i) playTen();
    const rm::bench::AllocationCounter allocations;
    int64_t rounds = 0;
    for (auto _ : state) {
        playTen();
        ++rounds;
    }
    state.SetItemsProcessed(rounds * 10);
    state.counters["members"] = static_cast<double>(pool.audioSources.size());
    state.counters["allocs/round"] =
        static_cast<double>(allocations.count()) / static_cast<double>(rounds);
}
BENCHMARK(BM_PlayEventThroughPool);

// One engine frame with N looping sources on moving objects: the system advances the device and
// moves every voice to its object.
void BM_AudioFrameWithVoices(benchmark::State& state) {
    rm::Log::SetEcho(false);
    rm::Engine engine;
    rm::AudioSystem::Install(engine);
    const int n = static_cast<int>(state.range(0));
    std::vector<rm::Transform*> movers;
    for (int i = 0; i < n; ++i) {
        rm::AudioSource& s = rm::GameObject::Create("Voice")->AddComponent<rm::AudioSource>();
        s.SetClip(rm::SoundBank::Get("chain"));
        s.SetLoop(true);
        s.Play();
        movers.push_back(&s.transform());
    }
    engine.Step(kFrame);
    float z = 0;
    for (auto _ : state) {
        z += 0.1f;
        for (rm::Transform* t : movers) t->SetPosition({0, 0, z});
        engine.Step(kFrame);
    }
    state.counters["voices"] = n;
}
BENCHMARK(BM_AudioFrameWithVoices)->Arg(8)->Arg(32);

// Load-time cost of the game's six effects, synthesised afresh (the bank makes each once).
void BM_SynthesiseSixEffects(benchmark::State& state) {
    constexpr std::string_view kNames[] = {"shot", "hit", "pickup", "click", "chain", "levelend"};
    for (auto _ : state)
        for (std::string_view name : kNames)
            benchmark::DoNotOptimize(rm::SoundBank::MakeEffect(name));
}
BENCHMARK(BM_SynthesiseSixEffects)->Unit(benchmark::kMillisecond);

}  // namespace
