/*
 * Synthesises the mode's two sound effects from layered tones and noise, and hands the recipes to
 * the sound bank by name.
 */
#include "modes/runner_gate/runner_gate_look.h"

#include "platform/audio/sound_bank.h"
#include "platform/audio/synth_score.h"

namespace {

enum Salt : uint32_t { kCrash = 101, kGate };

rm::AudioClip Crash(uint32_t seed) {
    rm::SynthScore s(0.45f, seed, kCrash);
    s.Tone(rm::SynthWave::Sine, 0, 0.4f, 120, 38, 0.95f, 0.002f);
    s.Tone(rm::SynthWave::Triangle, 0, 0.12f, 300, 90, 0.35f, 0.001f);
    s.Noise(0, 0.25f, 0.8f, 0.001f, 2500, 300);
    s.LowPass(4000);
    return s.Finish("crash");
}

rm::AudioClip Gate(uint32_t seed) {
    rm::SynthScore s(0.32f, seed, kGate);
    const float notes[] = {660, 880, 1320};
    // The notes start at 0, 0.06 and 0.12 seconds and last 0.14, so each overlaps the next.
    for (int i = 0; i < 3; ++i)
        s.Tone(rm::SynthWave::Triangle, 0.06f * static_cast<float>(i), 0.14f, notes[i], notes[i], 0.5f, 0.003f);
    s.Tone(rm::SynthWave::Sine, 0.12f, 0.2f, 2640, 2640, 0.12f, 0.003f);
    s.LowPass(9000);
    return s.Finish("gate");
}

}  // namespace

void RegisterRunnerGateLook() {
    // The flag makes later calls return without adding the recipes again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    rm::SoundBank::AddRecipe("crash", Crash);
    rm::SoundBank::AddRecipe("gate", Gate);
}
