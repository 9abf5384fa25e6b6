#pragma once
// AudioClip: one sound as mono float samples. Every clip the game plays is mono so that the
// device can place it in 3D; stereo files are mixed down when they are read.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rm {

class AudioClip {
public:
    AudioClip() = default;
    /// A clip of SAMPLES at SAMPLE_RATE Hz; samples are clamped to [-1, 1] (NaN reads as 0).
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    const std::string& Name() const { return name_; }
    /// The mono samples, each in [-1, 1].
    const std::vector<float>& Samples() const { return samples_; }
    /// Samples per second; a clip made with a non-positive rate reports it as given.
    int SampleRate() const { return sampleRate_; }
    std::size_t SampleCount() const { return samples_.size(); }
    /// Duration in seconds at pitch 1 (0 for an empty clip or a non-positive rate).
    double Length() const;
    /// True when the clip has samples and a positive rate, so a device can play it.
    bool IsPlayable() const { return !samples_.empty() && sampleRate_ > 0; }

    /// Reads a RIFF/WAVE file: 16-bit PCM or 32-bit IEEE float, mono or stereo (mixed down),
    /// any rate. On failure returns nullopt and, when ERROR is given, sets it to
    /// "<path>: <what is wrong>". The clip is named after the file's stem.
    static std::optional<AudioClip> LoadWav(const std::string& path, std::string* error = nullptr);
    /// Writes the clip as 16-bit PCM mono. On failure returns false and sets ERROR as above.
    bool SaveWav(const std::string& path, std::string* error = nullptr) const;

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_ = 44100;
};

}  // namespace rm
