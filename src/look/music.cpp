#include "look/look.h"

#include <array>

#include "platform/audio/sound_bank.h"
#include "platform/audio/synth_score.h"

// The game's background music, made in code like its effects: four bars at 120 beats a minute
// (eight seconds) that loop seamlessly, a bright I-vi-IV-V round of plucked chords over a bass
// and a light beat. It is written to sit under the effects: the music player plays it softly.

namespace rm::look {
namespace {

using W = SynthWave;

constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr int kBars = 4;

struct Bar {
    float bassHz;
    std::array<float, 3> chordHz;  // arpeggiated up and down, two notes a beat
};

// C, A minor, F, G.
constexpr std::array<Bar, kBars> kRound{{
    {130.81f, {523.25f, 659.25f, 783.99f}},
    {110.00f, {440.00f, 523.25f, 659.25f}},
    {87.31f, {349.23f, 440.00f, 523.25f}},
    {98.00f, {392.00f, 493.88f, 587.33f}},
}};

AudioClip Music(uint32_t seed) {
    // One tune as written: a variation would change its length and break the loop.
    (void)seed;
    SynthScore s(kBars * 4 * kBeat, 0, 0x6d75);
    constexpr int kArpeggio[] = {0, 1, 2, 1};
    for (int bar = 0; bar < kBars; ++bar) {
        const Bar& b = kRound[static_cast<std::size_t>(bar)];
        for (int beat = 0; beat < 4; ++beat) {
            const float at = (bar * 4 + beat) * kBeat;
            s.Tone(W::Triangle, at, kBeat * 0.9f, b.bassHz, b.bassHz, 0.55f, 0.01f);
            for (int half = 0; half < 2; ++half) {
                const float hz = b.chordHz[static_cast<std::size_t>(kArpeggio[(beat * 2 + half) % 4])];
                s.Tone(W::Square, at + half * kBeat / 2, kBeat * 0.45f, hz, hz, 0.12f, 0.004f);
            }
            if (beat % 2 == 0) s.Tone(W::Sine, at, 0.16f, 120, 45, 0.7f, 0.002f);  // kick
            else s.Noise(at, 0.12f, 0.25f, 0.002f, 3500, 1200);                     // snare
            s.Noise(at + kBeat / 2, 0.04f, 0.1f, 0.001f, 9000, 7000);               // hat
        }
    }
    s.LowPass(5000);  // softens the square plucks
    return s.Finish("music");
}

}  // namespace

void RegisterMusic() { SoundBank::AddRecipe("music", Music); }

}  // namespace rm::look
