/*
 * Builds an effect by adding layers into one float buffer. The constructor turns the seed into a
 * pitch scale, a time scale and a noise state; Tone and Noise place their samples through
 * SampleAt, so times stretch together. Finish comes last, because it fades, normalises and moves
 * the buffer out. A thread-local flag makes a score skip the buffer, and the layer loops then have
 * nothing to run over.
 */
#include "platform/audio/synth_score.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"

namespace rm {
namespace {

constexpr float kPitchJitter = 0.04f;  // +-4 % pitch
constexpr float kTimeJitter = 0.05f;   // +-5 % length
constexpr float kTailFadeSeconds = 0.004f;

thread_local bool measuringScores = false;

// xorshift32: small, seedable, and separate from rm::Random so that making a sound never
// changes the game's random sequence.
uint32_t Step(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// The state is never 0, so the result lies above 0 and reaches 1 at the top of the range.
float Unit(uint32_t& state) { return static_cast<float>(Step(state) / 4294967295.0); }

uint32_t Scramble(uint32_t v) {
    // Spreads nearby seeds apart (and keeps the xorshift state non-zero).
    v ^= v >> 16;
    v *= 0x7feb352du;
    v ^= v >> 15;
    v *= 0x846ca68bu;
    v ^= v >> 16;
    // Xorshift turns 0 into 0 for ever, so a zero result is swapped for a fixed non-zero one.
    return v ? v : 0x9e3779b9u;
}

// Linear attack, then an exponential decay that reaches -60 dB at the end of the layer.
float Envelope(float t, float length, float attack) {
    if (t < attack) return t / attack;
    // The floor avoids dividing by zero when the attack fills the whole layer. At the end the
    // exponent is -6.9, a level of about 0.001.
    const float decayLength = std::max(length - attack, 1e-4f);
    return std::exp(-6.9f * (t - attack) / decayLength);
}

float Oscillator(SynthWave wave, float phase) {  // phase in [0, 1)
    switch (wave) {
        case SynthWave::Sine: return std::sin(2 * math::kPi * phase);
        case SynthWave::Square: return phase < 0.5f ? 1.f : -1.f;
        case SynthWave::Triangle: return 1.f - 4.f * std::fabs(phase - 0.5f);
        case SynthWave::Saw: return 2.f * phase - 1.f;
    }
    return 0.f;
}

float OnePoleCoefficient(float cutoffHz) {
    const float c = std::clamp(cutoffHz, 10.f, SynthScore::kSampleRate * 0.45f);
    return 1.f - std::exp(-2.f * math::kPi * c / SynthScore::kSampleRate);
}

}  // namespace

SynthScore::SynthScore(float seconds, uint32_t seed, uint32_t noiseSalt)
    : noiseState_(Scramble(noiseSalt ^ Scramble(seed))) {
    // The pitch is drawn before the length; swapping the draws would change how every non-zero
    // seed sounds. A draw of 0.75 gives a pitch scale of 1 + 0.5 * 0.04 = 1.02.
    if (seed != 0) {
        uint32_t jitter = Scramble(seed);
        pitchScale_ = 1.f + (Unit(jitter) * 2.f - 1.f) * kPitchJitter;
        timeScale_ = 1.f + (Unit(jitter) * 2.f - 1.f) * kTimeJitter;
    }
    length_ = SampleAt(seconds);
    // Kept per score, so that Finish matches the buffer choice made here even if the MeasureOnly
    // has ended by then.
    measuring_ = measuringScores;
    // Measuring keeps no buffer: every layer then covers no samples and costs nothing.
    if (!measuring_) samples_.assign(length_, 0.f);
}

// Saving the earlier value lets these nest: the inner one's end leaves measuring on for the outer
// one.
SynthScore::MeasureOnly::MeasureOnly() : was_(measuringScores) { measuringScores = true; }
SynthScore::MeasureOnly::~MeasureOnly() { measuringScores = was_; }

std::size_t SynthScore::SampleAt(float seconds) const {
    // Clamped before the cast, since a negative float has no defined unsigned value. Fractions are
    // dropped: 0.5 s unscaled is sample 22050.
    return static_cast<std::size_t>(std::max(0.f, seconds * timeScale_) * kSampleRate);
}

float SynthScore::NextNoise() { return Unit(noiseState_) * 2.f - 1.f; }

void SynthScore::Tone(SynthWave wave, float start, float length, float fromHz, float toHz, float amplitude,
                      float attack, float vibratoHz, float vibratoDepth) {
    const std::size_t first = SampleAt(start);
    // A layer running past the score's end is cut there; its envelope still follows the full
    // length.
    const std::size_t last = std::min(SampleAt(start + length), samples_.size());
    const float seconds = length * timeScale_;
    const float attackSeconds = attack * timeScale_;
    const float ratio = toHz / fromHz;
    float phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / kSampleRate;
        // Equal times give equal ratios: a slide from 800 to 200 Hz passes 400 Hz halfway. Both
        // frequencies must be non-zero and of the same sign.
        float hz = fromHz * std::pow(ratio, t / seconds) * pitchScale_;
        if (vibratoHz > 0) hz *= 1.f + vibratoDepth * std::sin(2 * math::kPi * vibratoHz * t);
        samples_[i] += amplitude * Envelope(t, seconds, attackSeconds) * Oscillator(wave, phase);
        // Phase is summed step by step because the frequency moves; computing it from t and the
        // current frequency would bend the sweep. Wrapping keeps it in the range Oscillator
        // expects.
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
    }
}

void SynthScore::Noise(float start, float length, float amplitude, float attack, float fromHz, float toHz) {
    const std::size_t first = SampleAt(start);
    const std::size_t last = std::min(SampleAt(start + length), samples_.size());
    const float seconds = length * timeScale_;
    const float attackSeconds = attack * timeScale_;
    const float ratio = toHz / fromHz;
    float filtered = 0;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / kSampleRate;
        const float a = OnePoleCoefficient(fromHz * std::pow(ratio, t / seconds) * pitchScale_);
        // Each sample takes one draw from the score's shared noise state, so reordering or
        // resizing noise layers changes the noise of later ones.
        filtered += a * (NextNoise() - filtered);
        samples_[i] += amplitude * Envelope(t, seconds, attackSeconds) * filtered;
    }
}

void SynthScore::LowPass(float cutoffHz) {
    // Only layers already added are filtered; those added afterwards stay as they are.
    const float a = OnePoleCoefficient(cutoffHz * pitchScale_);
    float y = 0;
    for (float& s : samples_) {
        y += a * (s - y);
        s = y;
    }
}

AudioClip SynthScore::Finish(std::string name) {
    if (measuring_) return AudioClip::Deferred(std::move(name), length_, kSampleRate, {});
    // 0.004 s is 176 samples, counted back from the end, so the last sample becomes exactly 0.
    // Fading comes before the peak search so that the peak is that of the faded sound.
    const std::size_t fade = std::min(samples_.size(), static_cast<std::size_t>(kTailFadeSeconds * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i)
        samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    // A silent score has no peak to divide by and stays silent.
    if (peak > 0)
        for (float& s : samples_) s *= kPeak / peak;
    return AudioClip(std::move(name), std::move(samples_), kSampleRate);
}

}  // namespace rm
