// Sound: what a play costs through the pool, what a frame of the audio system costs with many
// voices following their objects, and what naming and synthesising the game's sounds costs.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "alloc_counter.h"
#include "foundation/audio_controller.h"
#include "foundation/simple_audio_event.h"
#include "look/look.h"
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

// What synthesising every sound the game registers costs, the music included: what a window
// run's worker does after start-up (a run without a sound device makes none of them).
void BM_SynthesiseEverySound(benchmark::State& state) {
    const std::vector<std::string> names = rm::SoundBank::Names();
    double seconds = 0;
    for (auto _ : state)
        for (const std::string& name : names) {
            const std::optional<rm::AudioClip> clip = rm::SoundBank::MakeEffect(name);
            seconds += clip ? clip->Length() : 0;
            benchmark::DoNotOptimize(clip);
        }
    state.counters["sounds"] = static_cast<double>(names.size());
    state.counters["sound_s"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

// What naming the same sounds costs when content is read: each is measured, none synthesised.
void BM_MeasureEverySound(benchmark::State& state) {
    const std::vector<std::string> names = rm::SoundBank::Names();
    for (auto _ : state) {
        rm::look::RegisterSounds();  // forgets the clips made, so each Get measures again
        rm::look::RegisterMusic();
        for (const std::string& name : names) benchmark::DoNotOptimize(rm::SoundBank::Get(name));
    }
}
BENCHMARK(BM_MeasureEverySound)->Unit(benchmark::kMicrosecond);

}  // namespace
