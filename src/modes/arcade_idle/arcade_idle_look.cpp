/*
 * Builds the mode's two short sounds from synthesized tones, with a little noise in the drop, and
 * hands their recipes to the sound bank.
 */
#include "modes/arcade_idle/arcade_idle_look.h"

#include "platform/audio/sound_bank.h"
#include "platform/audio/synth_score.h"

namespace {

// Numbered from 121, clear of the 1 to 9 used by the shared effects, so no noise pattern is shared
// on equal seeds.
enum Salt : uint32_t { kPickup = 121, kDrop };

// A short rising pluck.
rm::AudioClip Pickup(uint32_t seed) {
    rm::SynthScore s(0.16f, seed, kPickup);
    s.Tone(rm::SynthWave::Triangle, 0, 0.12f, 520, 880, 0.5f, 0.002f);
    s.LowPass(8000);
    return s.Finish("pickup");
}

// A soft falling thud.
rm::AudioClip Drop(uint32_t seed) {
    rm::SynthScore s(0.2f, seed, kDrop);
    s.Tone(rm::SynthWave::Sine, 0, 0.16f, 330, 160, 0.7f, 0.002f);
    s.Noise(0, 0.06f, 0.25f, 0.001f, 1800, 400);
    s.LowPass(5000);
    return s.Finish("drop");
}

}  // namespace

void RegisterArcadeIdleLook() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    rm::SoundBank::AddRecipe("pickup", Pickup);
    rm::SoundBank::AddRecipe("drop", Drop);
}
