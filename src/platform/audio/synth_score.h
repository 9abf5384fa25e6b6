#pragma once
// SynthScore: the workbench the game's effects are synthesised on. An effect is written as
// layers (tones with pitch sweeps, filtered noise bursts) placed in time on one mono buffer;
// a variation seed stretches every time and shifts every pitch by a few percent, so a sound
// heard many times in a row does not drone.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace rm {

enum class SynthWave { Sine, Square, Triangle, Saw };

class SynthScore {
public:
    static constexpr int kSampleRate = 44100;
    /// Peak of every finished effect: headroom so that a few overlapping shots do not clip hard.
    static constexpr float kPeak = 0.8f;

    /// A silent score of SECONDS (before variation). SEED 0 is the effect as written; any other
    /// seed gives a repeatable small variation. NOISE_SALT keeps effects' noise apart.
    SynthScore(float seconds, uint32_t seed, uint32_t noiseSalt);

    /// Adds a tone from START for LENGTH seconds whose frequency slides exponentially from
    /// FROM_HZ to TO_HZ, rising linearly over ATTACK seconds and then decaying to silence.
    /// VIBRATO_HZ / VIBRATO_DEPTH (a fraction of the frequency) wobble the pitch.
    void Tone(SynthWave wave, float start, float length, float fromHz, float toHz, float amplitude,
              float attack, float vibratoHz = 0, float vibratoDepth = 0);
    /// Adds white noise through a low-pass whose cutoff slides from FROM_HZ to TO_HZ,
    /// with the same envelope as a tone.
    void Noise(float start, float length, float amplitude, float attack, float fromHz, float toHz);
    /// Runs the whole buffer through a one-pole low-pass at CUTOFF_HZ (softens square edges).
    void LowPass(float cutoffHz);
    /// Fades the last few milliseconds out (no click at the end), peak-normalises to kPeak and
    /// hands the samples over as a clip named NAME. The score is empty afterwards.
    AudioClip Finish(std::string name);

    /// While one is alive, scores on its thread only measure: they keep no samples, and Finish
    /// hands over a deferred clip of the length the effect would have. The sound bank learns an
    /// effect's length so, without synthesising it.
    class MeasureOnly {
    public:
        MeasureOnly();
        ~MeasureOnly();
        MeasureOnly(const MeasureOnly&) = delete;
        MeasureOnly& operator=(const MeasureOnly&) = delete;

    private:
        bool was_;
    };

private:
    float NextNoise();  // uniform in [-1, 1]
    std::size_t SampleAt(float seconds) const;

    std::vector<float> samples_;
    std::size_t length_ = 0;  // in samples, measured or not
    bool measuring_ = false;
    float pitchScale_ = 1;
    float timeScale_ = 1;
    uint32_t noiseState_;
};

}  // namespace rm
