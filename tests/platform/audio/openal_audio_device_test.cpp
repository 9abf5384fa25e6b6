#include "platform/audio/backend/openal_audio_device.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "platform/audio/backend/open_audio.h"
#include "platform/core/log.h"

namespace rm {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using VoiceId = AudioDevice::VoiceId;

// OpenAL Soft reads ALSOFT_DRIVERS and its config file once per process, so every scenario runs
// in a child process of its own (this process never touches OpenAL). The child answers with one
// line: "ok", "skip: <why>", or what went wrong.
std::string RunInChild(const std::function<std::string()>& scenario) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "pipe failed";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        close(pipeFds[0]);
        Log::SetEcho(false);
        const std::string answer = scenario();
        const ssize_t written = write(pipeFds[1], answer.data(), answer.size());
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 3);
    }
    close(pipeFds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child process died (status " + std::to_string(status) + ") after: " + answer;
    return answer;
}

#define EXPECT_CHILD_OK(answer)                                                        \
    do {                                                                               \
        const std::string a = (answer);                                                \
        if (a.rfind("skip: ", 0) == 0) GTEST_SKIP() << a.substr(6);                    \
        EXPECT_EQ(a, "ok");                                                            \
    } while (0)

// Collects failed expectations inside the child, where gtest's own cannot be reported.
struct Checks {
    std::string failures;
    void Expect(bool ok, const std::string& what) {
        if (!ok) failures += what + "; ";
    }
    std::string Answer() const { return failures.empty() ? "ok" : failures; }
};

std::shared_ptr<const AudioClip> SquareTone(double seconds) {
    const int rate = 44100;
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = (i / 50) % 2 ? 0.5f : -0.5f;  // 441 Hz
    return std::make_shared<AudioClip>("square", std::move(s), rate);
}

// Lets OpenAL's mixer run in real time until VOICE ends, at most TIMEOUT seconds.
bool WaitUntilStopped(AudioDevice& device, VoiceId voice, double timeout) {
    const auto start = Clock::now();
    while (device.IsPlaying(voice)) {
        if (std::chrono::duration<double>(Clock::now() - start).count() > timeout) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device.Update(0.01);
    }
    return true;
}

std::unique_ptr<OpenAlAudioDevice> OpenWithDriver(const char* driver, std::string* skip) {
    setenv("ALSOFT_DRIVERS", driver, 1);
    std::string reason;
    std::unique_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::Open(&reason);
    if (!device) *skip = std::string("skip: OpenAL could not open its '") + driver + "' driver here (" + reason + ")";
    return device;
}

TEST(OpenAlAudioDeviceTest, NullDriverPlaysStopsAndRecyclesVoices) {
    EXPECT_CHILD_OK(RunInChild([] {
        std::string skip;
        std::unique_ptr<OpenAlAudioDevice> device = OpenWithDriver("null", &skip);
        if (!device) return skip;
        Checks c;
        c.Expect(std::string(device->Name()) == "openal", "name");
        c.Expect(device->Play(nullptr, 1, 1, {0, 0, 0}, false) == AudioDevice::kNoVoice, "a null clip played");

        auto clip = SquareTone(0.5);
        const VoiceId stopped = device->Play(clip, 1, 1, {1, 0, 2}, false);
        c.Expect(device->IsPlaying(stopped), "voice not playing after Play");
        device->Stop(stopped);
        c.Expect(!device->IsPlaying(stopped), "voice still playing after Stop");

        const auto start = Clock::now();
        const VoiceId shortVoice = device->Play(SquareTone(0.1), 0.5f, 1, {0, 0, 0}, false);
        c.Expect(WaitUntilStopped(*device, shortVoice, 5), "a 0.1 s voice did not end within 5 s");
        // Real time, not instant: the mixer really consumed the clip.
        c.Expect(std::chrono::duration<double>(Clock::now() - start).count() > 0.05, "a 0.1 s voice ended at once");

        const VoiceId loop = device->Play(SquareTone(0.05), 1, 1, {0, 0, 0}, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        device->Update(0.2);
        c.Expect(device->IsPlaying(loop), "a looping voice ended");
        device->SetVolume(loop, 0.3f);
        device->SetPitch(loop, 1.5f);
        device->SetPosition(loop, {0, 0, 5});
        device->SetListenerPosition({0, 0, 1});
        device->SetMasterVolume(0.5f);
        c.Expect(device->MasterVolume() == 0.5f, "master volume");
        c.Expect(device->IsPlaying(loop), "retuning ended the loop");
        device->Stop(loop);

        // One buffer per clip, however often it plays; dropped once the clip is gone.
        const VoiceId a = device->Play(clip, 1, 1, {0, 0, 0}, false);
        const VoiceId b = device->Play(clip, 1, 1, {0, 0, 0}, false);
        c.Expect(device->BufferCount() <= 3, "the same clip was uploaded twice");
        device->Stop(a);
        device->Stop(b);
        clip.reset();
        device->Update(0);
        c.Expect(device->BufferCount() == 0, "buffers of dead clips kept: " + std::to_string(device->BufferCount()));

        // A full pool replaces the oldest one-shot.
        auto longClip = SquareTone(2);
        std::vector<VoiceId> voices;
        for (int i = 0; i <= AudioDevice::kMaxVoices; ++i) voices.push_back(device->Play(longClip, 0.1f, 1, {0, 0, 0}, false));
        c.Expect(!device->IsPlaying(voices.front()), "the oldest voice survived a full pool");
        c.Expect(device->IsPlaying(voices.back()), "the newest voice is not playing");
        c.Expect(device->IsPlaying(voices[1]), "a younger voice was replaced");
        return c.Answer();
    }));
}

// Square-tone samples above this count as sound; the mixer's own silence is exactly 0.
constexpr float kAudible = 0.05f;

// Plays through OpenAL's "wave" driver, which writes the mix to a file, and reads the file back
// into RECORDING. PLAY starts the voices and returns the one that ends last. The answer is "ok",
// "skip: <why>" where the driver cannot be opened, or what went wrong.
std::string RecordWithWaveDriver(const std::string& name,
                                 const std::function<VoiceId(OpenAlAudioDevice&)>& play,
                                 std::optional<AudioClip>& recording) {
    const fs::path dir =
        fs::temp_directory_path() / ("railmag-openal-" + name + "-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string out = (dir / (name + ".wav")).string();
    const std::string conf = (dir / "alsoft.conf").string();
    std::ofstream(conf) << "[general]\nsample-type = int16\n[wave]\nfile = " << out << "\n";
    std::string answer = RunInChild([&] {
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        std::string skip;
        std::unique_ptr<OpenAlAudioDevice> device = OpenWithDriver("wave", &skip);
        if (!device) return skip;
        if (!WaitUntilStopped(*device, play(*device), 5))
            return std::string("the last voice did not end within 5 s");
        // The writer runs behind the mixer by a period or two; let it catch up, then close the
        // device so that the file's sizes are written.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        device.reset();
        return std::string("ok");
    });
    if (answer == "ok") {
        std::string error;
        recording = AudioClip::LoadWav(out, &error);
        if (!recording) answer = "the recording cannot be read: " + error;
    }
    fs::remove_all(dir);
    return answer;
}

#define ASSERT_RECORDED(answer)                                          \
    do {                                                                 \
        const std::string a = (answer);                                  \
        if (a.rfind("skip: ", 0) == 0) GTEST_SKIP() << a.substr(6);      \
        ASSERT_EQ(a, "ok");                                              \
    } while (0)

TEST(OpenAlAudioDeviceTest, WaveWriterRecordsTheClipAtThePitchPlayed) {
    std::optional<AudioClip> played;
    ASSERT_RECORDED(RecordWithWaveDriver("played", [](OpenAlAudioDevice& device) {
        return device.Play(SquareTone(0.5), 1, 2, {0, 0, 0}, false);
    }, played));
    const std::vector<float>& s = played->Samples();
    const auto audible = [](float v) { return std::fabs(v) > kAudible; };
    const auto first = std::find_if(s.begin(), s.end(), audible);
    const auto last = std::find_if(s.rbegin(), s.rend(), audible);
    ASSERT_NE(first, s.end()) << "the recording is silent";
    const double seconds = static_cast<double>((s.rend() - last) - (first - s.begin())) / played->SampleRate();
    EXPECT_NEAR(seconds, 0.25, 0.01) << "a 0.5 s clip at pitch 2";
}

TEST(OpenAlAudioDeviceTest, APileOfOneClipDoesNotClipTheOutput) {
    // Later copies of a clip already playing come in quieter, never louder, and none is cut.
    EXPECT_EQ(OpenAlAudioDevice::CrowdGain(0), 1.f);
    for (int k = 1; k < 30; ++k) {
        EXPECT_LT(OpenAlAudioDevice::CrowdGain(k), OpenAlAudioDevice::CrowdGain(k - 1));
        EXPECT_GT(OpenAlAudioDevice::CrowdGain(k), 0.2f);
    }

    std::optional<AudioClip> played;
    ASSERT_RECORDED(RecordWithWaveDriver("pile", [](OpenAlAudioDevice& device) {
        // Twelve tones at once at full volume: several times what the output can carry. A sine,
        // so that cut-off tops (many samples at full scale) tell clipping from a limiter.
        std::vector<float> sine(44100 * 3 / 10);
        for (std::size_t i = 0; i < sine.size(); ++i)
            sine[i] = 0.8f * static_cast<float>(std::sin(2 * 3.14159265 * 441 * static_cast<double>(i) / 44100));
        const auto clip = std::make_shared<const AudioClip>("sine", std::move(sine), 44100);
        VoiceId last = AudioDevice::kNoVoice;
        for (int i = 0; i < 12; ++i) last = device.Play(clip, 1, 1, {0, 0, 0}, false);
        return last;
    }, played));
    std::size_t loud = 0, clipped = 0;
    for (float v : played->Samples()) {
        loud += std::fabs(v) > kAudible;
        clipped += std::fabs(v) > 0.995f;
    }
    ASSERT_GT(loud, 1000u) << "the recording is silent";
    // A whole sine spends about 6% of its time within half a percent of its peak; one cut off
    // at full scale spends most of it there.
    EXPECT_LT(clipped, loud / 5) << "samples at full scale: the sum was cut off";
}

TEST(OpenAudioDeviceTest, FallsBackToTheNullDeviceWithOneLine) {
    EXPECT_CHILD_OK(RunInChild([] {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);  // no back end at all: alcOpenDevice fails
        LogCapture log;
        std::unique_ptr<AudioDevice> device = OpenAudioDevice();
        Checks c;
        c.Expect(device && std::string(device->Name()) == "null", "not the null device");
        c.Expect(log.Lines().size() == 1, "log lines: " + std::to_string(log.Lines().size()));
        if (!log.Lines().empty()) {
            const std::string& line = log.Lines()[0].text;
            c.Expect(line.rfind("audio: no sound device could be opened (", 0) == 0 &&
                         line.ends_with("); playing silently"),
                     "line: " + line);
        }
        return c.Answer();
    }));
}

}  // namespace
}  // namespace rm
