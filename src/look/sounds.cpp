#include "look/look.h"

#include "platform/audio/sound_bank.h"
#include "platform/audio/synth_score.h"

// The game's short sound effects, made in code at 44100 Hz so that the game needs no recorded
// sound files. Every effect peaks at 0.8 and lasts well under two seconds. A variation seed of
// 0 gives the effect as designed; another gives a repeatable copy a few percent higher or lower
// and longer or shorter (shots fired in a row should not sound identical).

namespace rm::look {
namespace {

using W = SynthWave;

// Each effect salts its noise differently so that, say, a shot and a hit fired on the same
// seed do not share a noise pattern.
enum Salt : uint32_t { kShot = 1, kHit, kPickup, kClick, kChain, kLevelEnd, kCatch, kGate, kUpgrade };

AudioClip Shot(uint32_t seed) {
    SynthScore s(0.16f, seed, kShot);
    s.Tone(W::Square, 0, 0.12f, 1100, 240, 0.45f, 0.002f);
    s.Tone(W::Sine, 0, 0.16f, 180, 70, 0.4f, 0.002f);  // body, so it is not only a beep
    s.Noise(0, 0.09f, 0.7f, 0.001f, 6000, 1500);
    s.LowPass(7000);
    return s.Finish("shot");
}

AudioClip Hit(uint32_t seed) {
    SynthScore s(0.22f, seed, kHit);
    s.Tone(W::Sine, 0, 0.22f, 160, 55, 0.9f, 0.002f);
    s.Tone(W::Triangle, 0, 0.08f, 420, 200, 0.3f, 0.001f);
    s.Noise(0, 0.06f, 0.6f, 0.001f, 3000, 600);
    return s.Finish("hit");
}

AudioClip Pickup(uint32_t seed) {
    SynthScore s(0.22f, seed, kPickup);
    s.Tone(W::Triangle, 0, 0.09f, 880, 880, 0.6f, 0.003f);
    s.Tone(W::Triangle, 0.07f, 0.15f, 1320, 1320, 0.6f, 0.003f);
    s.Tone(W::Sine, 0.07f, 0.15f, 2640, 2640, 0.15f, 0.003f);  // sparkle an octave up
    s.LowPass(9000);
    return s.Finish("pickup");
}

AudioClip Click(uint32_t seed) {
    SynthScore s(0.035f, seed, kClick);
    s.Tone(W::Sine, 0, 0.035f, 1800, 1200, 0.6f, 0.0005f);
    s.Noise(0, 0.008f, 0.4f, 0.0003f, 8000, 4000);
    return s.Finish("click");
}

AudioClip Chain(uint32_t seed) {
    SynthScore s(0.3f, seed, kChain);
    // Inharmonic partials (ratios of a struck bar) are what make it sound like metal.
    for (float at : {0.f, 0.09f}) {
        s.Tone(W::Sine, at, 0.2f, 1250, 1250, 0.5f, 0.001f);
        s.Tone(W::Sine, at, 0.16f, 1250 * 2.76f, 1250 * 2.76f, 0.3f, 0.001f);
        s.Tone(W::Sine, at, 0.1f, 1250 * 5.40f, 1250 * 5.40f, 0.15f, 0.001f);
        s.Noise(at, 0.015f, 0.3f, 0.0005f, 9000, 5000);
    }
    return s.Finish("chain");
}

AudioClip LevelEnd(uint32_t seed) {
    SynthScore s(0.95f, seed, kLevelEnd);
    const float notes[] = {523.25f, 659.25f, 783.99f};  // C5 E5 G5, then C6 held
    for (int i = 0; i < 3; ++i) {
        s.Tone(W::Triangle, 0.12f * i, 0.16f, notes[i], notes[i], 0.5f, 0.005f);
        s.Tone(W::Square, 0.12f * i, 0.16f, notes[i] / 2, notes[i] / 2, 0.12f, 0.005f);
    }
    s.Tone(W::Triangle, 0.36f, 0.58f, 1046.5f, 1046.5f, 0.6f, 0.01f, 5.f, 0.01f);
    s.Tone(W::Square, 0.36f, 0.58f, 523.25f, 523.25f, 0.15f, 0.01f);
    s.LowPass(8000);
    return s.Finish("levelend");
}

AudioClip Catch(uint32_t seed) {
    SynthScore s(0.2f, seed, kCatch);
    s.Tone(W::Sine, 0, 0.2f, 420, 980, 0.7f, 0.005f);
    s.Tone(W::Triangle, 0, 0.2f, 840, 1960, 0.2f, 0.005f);
    s.Noise(0, 0.12f, 0.25f, 0.01f, 1500, 5000);
    return s.Finish("catch");
}

AudioClip Gate(uint32_t seed) {
    SynthScore s(0.45f, seed, kGate);
    s.Noise(0, 0.4f, 0.5f, 0.12f, 500, 4000);  // the rush of air as the gate passes
    s.Tone(W::Sine, 0.1f, 0.35f, 660, 660, 0.5f, 0.004f);
    s.Tone(W::Sine, 0.1f, 0.35f, 990, 990, 0.35f, 0.004f);
    return s.Finish("gate");
}

AudioClip Upgrade(uint32_t seed) {
    SynthScore s(0.6f, seed, kUpgrade);
    s.Tone(W::Square, 0, 0.45f, 300, 1200, 0.3f, 0.01f, 7.f, 0.03f);
    s.Tone(W::Sine, 0, 0.45f, 300, 1200, 0.4f, 0.01f, 7.f, 0.03f);
    s.Tone(W::Sine, 0.4f, 0.2f, 1600, 1600, 0.4f, 0.002f);
    s.Tone(W::Sine, 0.4f, 0.2f, 2400, 2400, 0.2f, 0.002f);
    s.LowPass(6000);
    return s.Finish("upgrade");
}

}  // namespace

void RegisterSounds() {
    // The player's gun: a snappy falling zap over a burst of noise (about 0.16 s).
    SoundBank::AddRecipe("shot", Shot);
    // A bullet striking a target: a low thud (about 0.22 s).
    SoundBank::AddRecipe("hit", Hit);
    // Collecting an item: two rising notes (about 0.22 s).
    SoundBank::AddRecipe("pickup", Pickup);
    // A UI button: a very short tick (about 0.035 s).
    SoundBank::AddRecipe("click", Click);
    // A chain link or lock: two metallic clinks (about 0.3 s).
    SoundBank::AddRecipe("chain", Chain);
    // The end of a level: a rising four-note fanfare (about 0.95 s).
    SoundBank::AddRecipe("levelend", LevelEnd);
    // Catching something in flight: an upward swoop (about 0.2 s).
    SoundBank::AddRecipe("catch", Catch);
    // Running through a gate: a rising whoosh with a chime (about 0.45 s).
    SoundBank::AddRecipe("gate", Gate);
    // Buying an upgrade: a long wobbling rise that ends in a chime (about 0.6 s).
    SoundBank::AddRecipe("upgrade", Upgrade);
}

}  // namespace rm::look
