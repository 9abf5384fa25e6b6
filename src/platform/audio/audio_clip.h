#pragma once
// AudioClip: one sound as mono float samples. Every clip the game plays is mono so that the
// device can place it in 3D; stereo files are mixed down when they are read.
//
// A deferred clip knows its length from the start but makes its samples the first time they are
// asked for (by a sound device that plays it, or a worker that prepares it): a run that never
// plays a sound, or has no device to play it on, never pays for synthesising it. Copies share
// the samples once made, and making them is safe from any thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rm {

class AudioClip {
public:
    AudioClip() = default;
    /// A clip of SAMPLES at SAMPLE_RATE Hz; samples are clamped to [-1, 1] (NaN reads as 0).
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    /// A clip of SAMPLE_COUNT samples at SAMPLE_RATE Hz that MAKE produces when they are first
    /// needed. What MAKE returns is clamped like any clip's samples and cut or padded with
    /// silence to SAMPLE_COUNT; an empty MAKE gives silence.
    static AudioClip Deferred(std::string name, std::size_t sampleCount, int sampleRate,
                              std::function<std::vector<float>()> make);

    const std::string& Name() const { return name_; }
    /// The mono samples, each in [-1, 1]; a deferred clip makes them now if nobody has yet.
    const std::vector<float>& Samples() const;
    /// Samples per second; a clip made with a non-positive rate reports it as given.
    int SampleRate() const { return sampleRate_; }
    std::size_t SampleCount() const { return sampleCount_; }
    /// Duration in seconds at pitch 1 (0 for an empty clip or a non-positive rate).
    double Length() const;
    /// True when the clip has samples and a positive rate, so a device can play it.
    bool IsPlayable() const { return sampleCount_ > 0 && sampleRate_ > 0; }
    /// True for a deferred clip whose samples nobody has asked for yet.
    bool IsDeferred() const;

    /// Reads a RIFF/WAVE file: 16-bit PCM or 32-bit IEEE float, mono or stereo (mixed down),
    /// any rate. On failure returns nullopt and, when ERROR is given, sets it to
    /// "<path>: <what is wrong>". The clip is named after the file's stem.
    static std::optional<AudioClip> LoadWav(const std::string& path, std::string* error = nullptr);
    /// Writes the clip as 16-bit PCM mono. On failure returns false and sets ERROR as above.
    bool SaveWav(const std::string& path, std::string* error = nullptr) const;

private:
    struct Deferral;
    std::string name_;
    std::vector<float> samples_;
    std::size_t sampleCount_ = 0;
    int sampleRate_ = 44100;
    std::shared_ptr<Deferral> deferral_;  // set for a deferred clip; samples_ then stays empty
};

}  // namespace rm
