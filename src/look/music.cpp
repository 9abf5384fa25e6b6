#include "look/look.h"

#include <array>

#include "platform/audio/sound_bank.h"
#include "platform/audio/synth_score.h"

// The game's background music, made in code like its effects: 32 bars at 120 beats a minute
// (64 seconds) that loop seamlessly, in four sections of eight bars so that a level or two goes by
// before it comes round again. A: a bright round of plucked chords over a bass and a light beat.
// B: the round turned (vi-IV-I-V) with a tune over it and a busier beat. C: a breather, held chords
// and a walking bass with only the hats. D: the first round again with the tune an octave up, its
// last bar leading back into A. It is written to sit under the effects: the music player plays it
// softly. Like every sound it is made when first played (or ahead on a worker), never at start-up.

namespace rm::look {
namespace {

using W = SynthWave;

constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr int kBarsPerSection = 8;

struct Chord {
    float bassHz;
    std::array<float, 3> toneHz;  // arpeggiated, or held in the breather
};

constexpr Chord kC{130.81f, {523.25f, 659.25f, 783.99f}};
constexpr Chord kAm{110.00f, {440.00f, 523.25f, 659.25f}};
constexpr Chord kF{87.31f, {349.23f, 440.00f, 523.25f}};
constexpr Chord kG{98.00f, {392.00f, 493.88f, 587.33f}};
constexpr Chord kEm{82.41f, {329.63f, 392.00f, 493.88f}};

enum class Section { Round, Tune, Breather, TuneHigh };

struct Part {
    Section section;
    std::array<Chord, kBarsPerSection> bars;
};

constexpr std::array<Part, 4> kParts{{
    {Section::Round, {kC, kAm, kF, kG, kC, kAm, kF, kG}},
    {Section::Tune, {kAm, kF, kC, kG, kAm, kF, kC, kG}},
    {Section::Breather, {kF, kG, kEm, kAm, kF, kG, kC, kC}},
    {Section::TuneHigh, {kC, kAm, kF, kG, kC, kAm, kF, kG}},
}};

// The tune: which chord tone each beat sings (3 is the lowest an octave up), a bar at a time.
constexpr std::array<std::array<int, 4>, 2> kTune{{{2, 1, 0, 1}, {0, 2, 3, 2}}};

void Beat(SynthScore& s, float at, int beat, bool busy) {
    if (beat % 2 == 0) s.Tone(W::Sine, at, 0.16f, 120, 45, 0.7f, 0.002f);  // kick
    else s.Noise(at, 0.12f, 0.25f, 0.002f, 3500, 1200);                     // snare
    s.Noise(at + kBeat / 2, 0.04f, 0.1f, 0.001f, 9000, 7000);               // hat
    if (busy) s.Noise(at, 0.03f, 0.06f, 0.001f, 9000, 7000);
}

void Bar(SynthScore& s, Section section, const Chord& c, int barIndex, float start) {
    constexpr int kArpeggio[] = {0, 1, 2, 1};
    for (int beat = 0; beat < 4; ++beat) {
        const float at = start + beat * kBeat;
        if (section == Section::Breather) {
            // A walking bass under chords held the whole bar; only the hats keep time.
            const float walk = beat % 2 == 0 ? c.bassHz : c.bassHz * 1.5f;
            s.Tone(W::Triangle, at, kBeat * 0.95f, walk, walk, 0.5f, 0.02f);
            s.Noise(at + kBeat / 2, 0.04f, 0.07f, 0.001f, 9000, 7000);
            continue;
        }
        s.Tone(W::Triangle, at, kBeat * 0.9f, c.bassHz, c.bassHz, 0.55f, 0.01f);
        for (int half = 0; half < 2; ++half) {
            const float hz = c.toneHz[static_cast<std::size_t>(kArpeggio[(beat * 2 + half) % 4])];
            const float loud = section == Section::Round ? 0.12f : 0.08f;  // quieter under the tune
            s.Tone(W::Square, at + half * kBeat / 2, kBeat * 0.45f, hz, hz, loud, 0.004f);
        }
        if (section == Section::Tune || section == Section::TuneHigh) {
            const int pick = kTune[static_cast<std::size_t>(barIndex % 2)][static_cast<std::size_t>(beat)];
            float hz = pick < 3 ? c.toneHz[static_cast<std::size_t>(pick)] : c.toneHz[0] * 2.f;
            if (section == Section::TuneHigh) hz *= 2.f;
            s.Tone(W::Sine, at, kBeat * 0.8f, hz, hz, 0.3f, 0.02f, 5.f, 0.004f);
        }
        Beat(s, at, beat, section != Section::Round);
    }
}

AudioClip Music(uint32_t seed) {
    // One tune as written: a variation would change its length and break the loop.
    (void)seed;
    constexpr float kBarSeconds = 4 * kBeat;
    SynthScore s(static_cast<float>(kParts.size() * kBarsPerSection) * kBarSeconds, 0, 0x6d75);
    int bar = 0;
    for (const Part& part : kParts)
        for (int i = 0; i < kBarsPerSection; ++i, ++bar)
            Bar(s, part.section, part.bars[static_cast<std::size_t>(i)], i, static_cast<float>(bar) * kBarSeconds);
    s.LowPass(5000);  // softens the square plucks
    return s.Finish("music");
}

}  // namespace

void RegisterMusic() { SoundBank::AddRecipe("music", Music); }

}  // namespace rm::look
