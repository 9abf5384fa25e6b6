/*
 * Loads, holds and writes mono sound clips. Reading pulls the whole file into memory, walks its
 * RIFF chunks with each size checked against the bytes left, then mixes the frames down to floats.
 * Samples come either ready made or from a deferred recipe that runs on the first request and is
 * shared by copies through one Deferral. Both routes pass through CleanSample, so saving can count
 * on values in [-1, 1]. Writing builds the complete file image first and opens the target last.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/core/regular_file.h"

namespace rm {
namespace {

// A sound effect is a few seconds at most; this only keeps a wrong path (a video, a disk image)
// from being read whole into memory.
constexpr std::size_t kMaxWavBytes = std::size_t{512} * 1024 * 1024;

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// WAVE_FORMAT_EXTENSIBLE names the real format in a GUID whose first two bytes are the plain
// format tag and whose remaining fourteen are fixed.
constexpr unsigned char kExtensibleGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                   0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Little-endian reads from a byte buffer; callers have checked the bounds.
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The casts come before the shifts: a top byte of 0x80 or more shifted by 24 as a signed int would
// reach the sign bit. Bytes 44 AC 00 00 (hex) give 0xAC44, or 44100.
uint32_t U32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void PutU16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Quotes a chunk name for an error message, with unprintable bytes shown as '?' so that damaged
// data can't garble the text.
std::string Tag(const unsigned char* p) {
    std::string s(reinterpret_cast<const char*>(p), 4);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = '?';
    return "'" + s + "'";
}

// NaN needs its own test because std::clamp would hand it back unchanged; infinities clamp to -1
// or 1.
float CleanSample(float s) { return std::isnan(s) ? 0.f : std::clamp(s, -1.f, 1.f); }

struct WavFormat {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

bool Fail(std::string* error, const std::string& path, const std::string& fault) {
    if (error) *error = path + ": " + fault;
    return false;
}

// Reads the 'fmt ' chunk body; false with ERROR when it is not a format we play.
bool ParseFormat(const unsigned char* p, uint32_t size, WavFormat& f, const std::string& path,
                 std::string* error) {
    if (size < 16)
        return Fail(error, path, "'fmt ' chunk is " + std::to_string(size) + " bytes (at least 16 expected)");
    f.tag = U16(p);
    f.channels = U16(p + 2);
    f.sampleRate = U32(p + 4);
    f.blockAlign = U16(p + 12);
    f.bits = U16(p + 14);
    if (f.tag == kFormatExtensible) {
        // The sub-format GUID occupies bytes 24 to 39, hence 40. Its first two bytes replace the
        // tag, so the checks below treat extensible and plain files alike.
        if (size < 40)
            return Fail(error, path, "extensible 'fmt ' chunk is " + std::to_string(size) + " bytes (40 expected)");
        if (std::memcmp(p + 26, kExtensibleGuidTail, sizeof kExtensibleGuidTail) != 0)
            return Fail(error, path, "unsupported extensible sub-format (PCM or IEEE float expected)");
        f.tag = U16(p + 24);
    }
    if (f.channels != 1 && f.channels != 2)
        return Fail(error, path, "unsupported channel count " + std::to_string(f.channels) + " (mono or stereo only)");
    const bool pcm16 = f.tag == kFormatPcm && f.bits == 16;
    const bool float32 = f.tag == kFormatFloat && f.bits == 32;
    if (!pcm16 && !float32)
        return Fail(error, path, "unsupported sample format (format tag " + std::to_string(f.tag) + ", " +
                                     std::to_string(f.bits) + " bits; 16-bit PCM or 32-bit float expected)");
    if (f.sampleRate == 0 || f.sampleRate > 1000000)
        return Fail(error, path, "sample rate " + std::to_string(f.sampleRate) + " Hz is not usable");
    // For 16-bit stereo this asks for 2 * 16 / 8 = 4. DecodeFrames steps by channels and sample
    // size, so the two must agree, and a match also rules out a zero divisor in LoadWav.
    if (f.blockAlign != f.channels * f.bits / 8)
        return Fail(error, path, "block align " + std::to_string(f.blockAlign) + " does not match " +
                                     std::to_string(f.channels) + " channel(s) of " + std::to_string(f.bits) + " bits");
    return true;
}

// Averages each frame's channels into one sample: left 0.5 and right -0.25 give 0.125. P must hold
// FRAMES whole frames in a format ParseFormat accepted.
std::vector<float> DecodeFrames(const unsigned char* p, std::size_t frames, const WavFormat& f) {
    std::vector<float> out(frames);
    const std::size_t bytesPerSample = f.bits / 8;
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < f.channels; ++c) {
            const unsigned char* s = p + (i * f.channels + c) * bytesPerSample;
            if (f.tag == kFormatPcm) {
                sum += static_cast<float>(static_cast<int16_t>(U16(s))) / 32768.f;
            } else {
                uint32_t bitsOfFloat = U32(s);
                float v;
                std::memcpy(&v, &bitsOfFloat, sizeof v);
                // A non-finite sample is zeroed before the sum so that it doesn't wipe out the
                // other channel: NaN and 0.5 give 0.25.
                sum += std::isfinite(v) ? v : 0.f;
            }
        }
        out[i] = CleanSample(sum / static_cast<float>(f.channels));
    }
    return out;
}

bool ReadWhole(const std::string& path, std::vector<unsigned char>& bytes, std::string* error) {
    std::string text, why;
    switch (ReadRegularFile(path, text, why, kMaxWavBytes)) {
        case FileRead::Read: break;
        case FileRead::Missing: return Fail(error, path, "cannot open the file (No such file or directory)");
        case FileRead::Bad:
        case FileRead::Unreadable: return Fail(error, path, "cannot read the file (" + why + ")");
    }
    bytes.assign(text.begin(), text.end());
    return true;
}

}  // namespace

// Copies of a deferred clip share one of these through a shared_ptr, since a once_flag can be
// neither copied nor moved. The made flag exists because a once_flag can't be asked whether it has
// run.
struct AudioClip::Deferral {
    std::function<std::vector<float>()> make;
    std::once_flag once;
    std::vector<float> samples;
    std::atomic<bool> made{false};
};

// sampleCount_ is read from samples_, not from the moved-out parameter, which works because
// samples_ is declared earlier in the class.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleCount_(samples_.size()), sampleRate_(sampleRate) {
    for (float& s : samples_) s = CleanSample(s);
}

AudioClip AudioClip::Deferred(std::string name, std::size_t sampleCount, int sampleRate,
                              std::function<std::vector<float>()> make) {
    AudioClip clip;
    clip.name_ = std::move(name);
    clip.sampleCount_ = sampleCount;
    clip.sampleRate_ = sampleRate;
    clip.deferral_ = std::make_shared<Deferral>();
    clip.deferral_->make = std::move(make);
    return clip;
}

// call_once makes concurrent first callers wait for a single run of make. If make throws, the flag
// stays unset and the next call tries again. The recipe must not ask this clip or a copy for its
// samples, as that would re-enter the same call_once.
const std::vector<float>& AudioClip::Samples() const {
    if (!deferral_) return samples_;
    Deferral& d = *deferral_;
    std::call_once(d.once, [&] {
        std::vector<float> made = d.make ? d.make() : std::vector<float>();
        // Keeps the vector as long as the count SampleCount and Length already reported: for a
        // count of 100, 80 samples gain 20 zeros and 120 lose the last 20.
        made.resize(sampleCount_, 0.f);
        for (float& s : made) s = CleanSample(s);
        d.samples = std::move(made);
        d.make = nullptr;  // what it held (a recipe's captures) is not needed again
        // Set last, and paired with the acquire in IsDeferred, which reads it without going
        // through call_once.
        d.made.store(true, std::memory_order_release);
    });
    return d.samples;
}

bool AudioClip::IsDeferred() const { return deferral_ && !deferral_->made.load(std::memory_order_acquire); }

double AudioClip::Length() const {
    return sampleRate_ > 0 ? static_cast<double>(sampleCount_) / sampleRate_ : 0.0;
}

std::optional<AudioClip> AudioClip::LoadWav(const std::string& path, std::string* error) {
    std::vector<unsigned char> bytes;
    if (!ReadWhole(path, bytes, error)) return std::nullopt;
    const std::size_t fileSize = bytes.size();
    const unsigned char* b = bytes.data();

    if (fileSize < 12) {
        Fail(error, path, "file is " + std::to_string(fileSize) + " bytes, too short for a RIFF header");
        return std::nullopt;
    }
    if (std::memcmp(b, "RIFF", 4) != 0) {
        Fail(error, path, "not a RIFF file (starts with " + Tag(b) + ")");
        return std::nullopt;
    }
    if (std::memcmp(b + 8, "WAVE", 4) != 0) {
        Fail(error, path, "RIFF form is " + Tag(b + 8) + ", not 'WAVE'");
        return std::nullopt;
    }
    // Summed in 64 bits because 8 plus a size near 0xFFFFFFFF would wrap to a small number in 32.
    // Bytes past this end are ignored.
    const uint64_t riffEnd = 8ull + U32(b + 4);
    if (riffEnd > fileSize || riffEnd < 12) {
        Fail(error, path, "RIFF size " + std::to_string(U32(b + 4)) + " does not fit the file of " +
                              std::to_string(fileSize) + " bytes");
        return std::nullopt;
    }

    std::optional<WavFormat> format;
    const unsigned char* data = nullptr;
    uint32_t dataSize = 0;
    std::size_t pos = 12;
    const std::size_t end = static_cast<std::size_t>(riffEnd);
    // The walk takes the first 'fmt ' and the first 'data' chunk in either order and skips the
    // rest, later duplicates included. Keeping pos below end stops the unsigned subtractions from
    // wrapping. An odd last chunk without its pad byte leaves pos at end + 1, which simply ends
    // the loop.
    while (pos < end) {
        if (end - pos < 8) {
            Fail(error, path, "truncated chunk header at byte " + std::to_string(pos));
            return std::nullopt;
        }
        const unsigned char* header = b + pos;
        const uint32_t size = U32(header + 4);
        const std::size_t remaining = end - pos - 8;
        if (size > remaining) {
            Fail(error, path, "chunk " + Tag(header) + " at byte " + std::to_string(pos) + " claims " +
                                  std::to_string(size) + " bytes but only " + std::to_string(remaining) + " remain");
            return std::nullopt;
        }
        const unsigned char* body = header + 8;
        if (std::memcmp(header, "fmt ", 4) == 0 && !format) {
            WavFormat f;
            if (!ParseFormat(body, size, f, path, error)) return std::nullopt;
            format = f;
        } else if (std::memcmp(header, "data", 4) == 0 && !data) {
            data = body;
            dataSize = size;
        }
        // Chunks are padded to an even size; a writer that drops the last pad byte is forgiven.
        pos += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    if (!format) {
        Fail(error, path, "no 'fmt ' chunk");
        return std::nullopt;
    }
    if (!data) {
        Fail(error, path, "no 'data' chunk");
        return std::nullopt;
    }
    if (dataSize % format->blockAlign != 0) {
        Fail(error, path, "'data' chunk of " + std::to_string(dataSize) + " bytes is not a whole number of " +
                              std::to_string(format->blockAlign) + "-byte frames");
        return std::nullopt;
    }
    std::vector<float> samples = DecodeFrames(data, dataSize / format->blockAlign, *format);
    return AudioClip(std::filesystem::path(path).stem().string(), std::move(samples),
                     static_cast<int>(format->sampleRate));
}

bool AudioClip::SaveWav(const std::string& path, std::string* error) const {
    if (sampleRate_ <= 0) return Fail(error, path, "clip '" + name_ + "' has no usable sample rate");
    const std::vector<float>& samples = Samples();
    const uint64_t dataBytes = static_cast<uint64_t>(samples.size()) * 2;
    // 36 is the 44-byte header less the 8 bytes the RIFF size leaves out, so the limit keeps that
    // 32-bit field from overflowing.
    if (dataBytes > 0xFFFFFFFFull - 36) return Fail(error, path, "clip '" + name_ + "' is too long for a WAV file");

    std::vector<unsigned char> out;
    out.reserve(44 + static_cast<std::size_t>(dataBytes));
    PutTag(out, "RIFF");
    PutU32(out, static_cast<uint32_t>(36 + dataBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, 1);
    PutU32(out, static_cast<uint32_t>(sampleRate_));
    PutU32(out, static_cast<uint32_t>(sampleRate_) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, static_cast<uint32_t>(dataBytes));
    for (float s : samples) {
        // Scaled by 32767 so that 1 fits in 16 bits, although reading divides by 32768: 0.5
        // becomes 16383.5, rounds to 16384 and loads as 0.5 again, while 1 comes back as about
        // 0.99997.
        const long v = std::lround(static_cast<double>(s) * 32767.0);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32767l, 32767l))));
    }

    std::string why;
    std::FILE* file = OpenRegularFileForWriting(path, false, why);
    if (!file) return Fail(error, path, "cannot create the file (" + why + ")");
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose is tested first so that the file is closed even after a short write; it may also
    // report a failure to flush buffered data.
    if (std::fclose(file) != 0 || !written) return Fail(error, path, "cannot write the file");
    return true;
}

}  // namespace rm
