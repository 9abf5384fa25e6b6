/*
 * Checks that audio clips survive a save and a load, that the supported WAV layouts decode to the
 * right samples, and that bad files are refused with a message naming the fault. The helpers at
 * the top assemble files byte by byte, so the loader is tested against bytes that do not come from
 * the clip's own writer. Good files come from Riff with consistent sizes, and most bad ones are a
 * canonical file with one place changed. The fixture gives each test its own folder and removes it
 * afterwards.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace rm {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Overwrites two bytes in place, low byte first as WAV requires. The caller must make sure that at
// + 1 lies inside the buffer, since nothing is checked here.
void Put16(Bytes& b, std::size_t at, uint16_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
// The four-byte form, also low byte first: 1000 is 0x3E8 and becomes E8 03 00 00.
void Put32(Bytes& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}
void Append16(Bytes& b, uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}
void Append32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
// Takes exactly four characters, so a shorter name needs its padding written out, as in "fmt "
// with a space at the end.
void AppendTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

struct Chunk {
    const char* tag;
    Bytes body;
};

// A RIFF/WAVE file of the given chunks, every size field correct and odd chunks padded.
Bytes Riff(const std::vector<Chunk>& chunks) {
    Bytes b;
    AppendTag(b, "RIFF");
    // The size is not known yet. A zero holds its place until the chunks are in.
    Append32(b, 0);
    AppendTag(b, "WAVE");
    for (const Chunk& c : chunks) {
        AppendTag(b, c.tag);
        // The size field counts the body without the padding byte. A 5-byte body is announced as 5
        // but takes up 6, and a reader has to skip the extra one to find the next chunk.
        Append32(b, static_cast<uint32_t>(c.body.size()));
        b.insert(b.end(), c.body.begin(), c.body.end());
        if (c.body.size() % 2) b.push_back(0);
    }
    // The RIFF size leaves out its own tag and size field, 8 bytes together. The canonical file
    // has 12 + 24 + 16 = 52 bytes and so states 44.
    Put32(b, 4, static_cast<uint32_t>(b.size() - 8));
    return b;
}

Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes f;
    Append16(f, tag);
    Append16(f, channels);
    Append32(f, rate);
    // Bytes per second, then bytes per frame: 48000 Hz stereo at 16 bits gives 192000 and 4. The
    // loader compares the second with channels and bits, so a case that changes one of them may
    // have to change the other.
    Append32(f, rate * channels * bits / 8);
    Append16(f, static_cast<uint16_t>(channels * bits / 8));
    Append16(f, bits);
    return f;
}

// The extensible header the OpenAL wave writer (and many editors) produce.
Bytes FmtExtensible(uint16_t subTag, uint16_t channels, uint32_t rate, uint16_t bits) {
    // The real format tag moves into the extension, and 0xFFFE in its old place says to look
    // there.
    Bytes f = Fmt(0xFFFE, channels, rate, bits);
    // Counts what follows it: 2 for the valid bits, 4 for the speaker mask, 2 for the sub-tag and
    // 14 for the tail.
    Append16(f, 22);    // cbSize
    Append16(f, bits);  // valid bits
    // The speaker mask: 3 is front left plus front right, and 4 is front centre for mono.
    Append32(f, channels == 2 ? 3 : 4);
    Append16(f, subTag);
    // Together with the two bytes of the sub-tag these make the 16-byte sub-format GUID. They must
    // stay last, since the foreign GUID case spoils it by flipping the final byte.
    const uint8_t tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    f.insert(f.end(), tail, tail + 14);
    return f;
}

Bytes Pcm16(std::initializer_list<int16_t> values) {
    Bytes d;
    // The cast keeps the bit pattern of negative samples: -16384 becomes 0xC000 and is written as
    // 00 C0.
    for (int16_t v : values) Append16(d, static_cast<uint16_t>(v));
    return d;
}

Bytes Float32(std::initializer_list<float> values) {
    Bytes d;
    for (float v : values) {
        uint32_t u;
        // Copies the bits of the float instead of converting its value, so out-of-range numbers
        // and NaN reach the file unchanged.
        std::memcpy(&u, &v, 4);
        Append32(d, u);
    }
    return d;
}

// The 44-byte canonical file: 16-bit mono, 8000 Hz, four samples. Bad files are this one broken.
Bytes Canonical() { return Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", Pcm16({0, 16384, -16384, 32767})}}); }

class AudioClipWavTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("railmag-clip-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const Bytes& bytes) {
        const std::string path = (dir_ / name).string();
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // file before the path is returned. Binary mode keeps them from being translated.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path dir_;
};

TEST_F(AudioClipWavTest, SavedClipLoadsBackWithinOneStep) {
    const AudioClip clip("beep", {0.f, 0.5f, -0.5f, 1.f, -1.f, 0.123f, 2.f /* clamped to 1 */}, 22050);
    const std::string path = (dir_ / "beep.wav").string();
    std::string error;
    ASSERT_TRUE(clip.SaveWav(path, &error)) << error;

    const std::optional<AudioClip> loaded = AudioClip::LoadWav(path, &error);
    ASSERT_TRUE(loaded) << error;
    // The loaded clip takes its name from the file, without folder and extension.
    EXPECT_EQ(loaded->Name(), "beep");
    EXPECT_EQ(loaded->SampleRate(), 22050);
    ASSERT_EQ(loaded->SampleCount(), clip.SampleCount());
    // Compared with the clip's own samples, where the 2 has already been cut to 1. Loading divides
    // by 32768, so even a stored 32767 comes back slightly below 1, and the tolerance of one and a
    // half steps covers that along with rounding.
    for (std::size_t i = 0; i < clip.SampleCount(); ++i)
        EXPECT_NEAR(loaded->Samples()[i], clip.Samples()[i], 1.5f / 32767) << "sample " << i;
    EXPECT_DOUBLE_EQ(loaded->Length(), 7.0 / 22050);
}

TEST_F(AudioClipWavTest, ReadsEverySupportedLayout) {
    struct Case {
        const char* name;
        Bytes file;
        int rate;
        std::vector<float> samples;
    };
    // Expected values follow from dividing by 32768 and averaging the two channels: 16384 and 0
    // give 0.25. The LIST case has an odd size and puts data before fmt, so the loader must skip
    // the padding and hold the data until the format is known. A file with no samples is valid.
    const std::vector<Case> cases = {
        {"pcm16 mono", Canonical(), 8000, {0.f, 0.5f, -0.5f, 32767.f / 32768}},
        {"pcm16 stereo mixed down", Riff({{"fmt ", Fmt(1, 2, 48000, 16)}, {"data", Pcm16({16384, 0, -16384, -16384})}}),
         48000, {0.25f, -0.5f}},
        {"float32 mono, out-of-range and NaN cleaned",
         Riff({{"fmt ", Fmt(3, 1, 44100, 32)}, {"data", Float32({0.25f, 1.5f, -3.f, std::nanf("")})}}), 44100,
         {0.25f, 1.f, -1.f, 0.f}},
        {"float32 stereo", Riff({{"fmt ", Fmt(3, 2, 11025, 32)}, {"data", Float32({1.f, 0.f, -0.5f, -0.5f})}}), 11025,
         {0.5f, -0.5f}},
        {"extensible pcm16 stereo",
         Riff({{"fmt ", FmtExtensible(1, 2, 44100, 16)}, {"data", Pcm16({8192, 8192, 0, 0})}}), 44100, {0.25f, 0.f}},
        {"odd LIST chunk before data, data before fmt",
         Riff({{"LIST", Bytes(5, 'x')}, {"data", Pcm16({16384})}, {"fmt ", Fmt(1, 1, 8000, 16)}}), 8000, {0.5f}},
        {"no samples", Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", {}}}), 8000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<AudioClip> clip = AudioClip::LoadWav(Write("in.wav", c.file), &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->SampleRate(), c.rate);
        // Stops here on a wrong count, because the loop below indexes the clip by the expected
        // length.
        ASSERT_EQ(clip->SampleCount(), c.samples.size());
        for (std::size_t i = 0; i < c.samples.size(); ++i) EXPECT_NEAR(clip->Samples()[i], c.samples[i], 1e-4f);
    }
}

TEST_F(AudioClipWavTest, BadFilesAreRefusedWithTheFault) {
    // Offsets in the canonical file: 4 RIFF size, 8 form, 16 fmt size, 20 format tag, 22 channels,
    // 24 rate, 32 block align, 34 bits, 40 data size.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> breakIt;
        const char* fault;
    };
    // Each change leaves the other fields consistent where they would be reported instead. The
    // 8-bit case also sets block align to 1, so the format is the fault found. Cutting 3 bytes off
    // the 52 leaves 49, too few for the stated RIFF size of 44 plus its 8-byte header.
    const std::vector<Case> cases = {
        {"too short for a header", [](Bytes& b) { b.resize(8); }, "too short for a RIFF header"},
        {"not RIFF", [](Bytes& b) { std::memcpy(b.data(), "RIFX", 4); }, "not a RIFF file (starts with 'RIFX')"},
        {"not WAVE", [](Bytes& b) { std::memcpy(b.data() + 8, "AVI ", 4); }, "RIFF form is 'AVI ', not 'WAVE'"},
        {"truncated file", [](Bytes& b) { b.resize(b.size() - 3); }, "RIFF size 44 does not fit the file of 49 bytes"},
        {"RIFF size past the end", [](Bytes& b) { Put32(b, 4, 0x7FFFFFF0); }, "does not fit the file"},
        {"data size past the end", [](Bytes& b) { Put32(b, 40, 1000); },
         "chunk 'data' at byte 36 claims 1000 bytes but only 8 remain"},
        {"fmt size past the end", [](Bytes& b) { Put32(b, 16, 0xFFFFFFFF); }, "chunk 'fmt ' at byte 12 claims 4294967295"},
        {"stray bytes after the last chunk",
         [](Bytes& b) {
             // Four bytes are added and the RIFF size is corrected to match, so the size check
             // passes. The walk over the chunks then reaches byte 52 with 4 bytes left, where a
             // chunk header needs 8.
             b.insert(b.end(), {'a', 'b', 'c', 'd'});
             Put32(b, 4, static_cast<uint32_t>(b.size() - 8));
         },
         "truncated chunk header at byte 52"},
        {"fmt too small", [](Bytes& b) { Put32(b, 16, 14); }, "'fmt ' chunk is 14 bytes (at least 16 expected)"},
        {"8-bit PCM", [](Bytes& b) { Put16(b, 34, 8); Put16(b, 32, 1); }, "unsupported sample format (format tag 1, 8 bits"},
        {"ADPCM", [](Bytes& b) { Put16(b, 20, 2); }, "unsupported sample format (format tag 2, 16 bits"},
        {"six channels", [](Bytes& b) { Put16(b, 22, 6); }, "unsupported channel count 6 (mono or stereo only)"},
        {"zero rate", [](Bytes& b) { Put32(b, 24, 0); }, "sample rate 0 Hz is not usable"},
        {"block align wrong", [](Bytes& b) { Put16(b, 32, 3); }, "block align 3 does not match 1 channel(s) of 16 bits"},
        {"partial frame",
         [](Bytes& b) { b = Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", Bytes(3, 0)}}); },
         "'data' chunk of 3 bytes is not a whole number of 2-byte frames"},
        {"no data chunk", [](Bytes& b) { b = Riff({{"fmt ", Fmt(1, 1, 8000, 16)}}); }, "no 'data' chunk"},
        {"no fmt chunk", [](Bytes& b) { b = Riff({{"data", Pcm16({1, 2})}}); }, "no 'fmt ' chunk"},
        {"extensible with a foreign GUID",
         [](Bytes& b) {
             Bytes f = FmtExtensible(1, 1, 8000, 16);
             f.back() ^= 0xFF;
             b = Riff({{"fmt ", f}, {"data", Pcm16({1})}});
         },
         "unsupported extensible sub-format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new canonical file for each case, so that one fault never carries over into the next.
        Bytes bytes = Canonical();
        c.breakIt(bytes);
        const std::string path = Write("bad.wav", bytes);
        std::string error;
        EXPECT_FALSE(AudioClip::LoadWav(path, &error));
        // A search that may match only at position 0, which makes it a test that the message
        // starts with the path.
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        // The table holds just a part of some messages, so this looks for the text anywhere in the
        // error.
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST_F(AudioClipWavTest, MissingFileAndUnwritablePathAreErrors) {
    const std::string missing = (dir_ / "nothing.wav").string();
    std::string error;
    EXPECT_FALSE(AudioClip::LoadWav(missing, &error));
    EXPECT_NE(error.find(missing + ": cannot open the file"), std::string::npos) << error;

    // The folder does not exist, so creating the file fails whatever rights the user running the
    // tests has.
    const std::string unwritable = (dir_ / "no-such-folder" / "out.wav").string();
    EXPECT_FALSE(AudioClip("x", {0.f}, 8000).SaveWav(unwritable, &error));
    EXPECT_NE(error.find(unwritable + ": cannot create the file"), std::string::npos) << error;
}

}  // namespace
}  // namespace rm
