/*
 * Builds the tap sound from synthesised tones and hands its builder to the sound bank as a recipe,
 * behind a guard that lets registration happen once.
 */
#include "modes/merge_clicker/merge_clicker_look.h"

#include "platform/audio/sound_bank.h"
#include "platform/audio/synth_score.h"

namespace {

enum Salt : uint32_t { kTap = 201 };

rm::AudioClip Tap(uint32_t seed) {
    rm::SynthScore s(0.16f, seed, kTap);
    s.Tone(rm::SynthWave::Sine, 0, 0.12f, 420, 780, 0.6f, 0.002f);
    // A quieter, shorter tone over the first 0.05 s gives the pop its edge.
    s.Tone(rm::SynthWave::Triangle, 0, 0.05f, 1200, 900, 0.15f, 0.001f);
    s.LowPass(6000);
    return s.Finish("ball_tap");
}

}  // namespace

void RegisterMergeClickerLook() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    rm::SoundBank::AddRecipe("ball_tap", Tap);
}
