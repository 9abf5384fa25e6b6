/*
 * Drives a NullAudioDevice directly, with no engine or sources, by calling Update with fixed steps
 * so that sounds run on simulated time and no test has to wait. Play hands out a voice id, which
 * the other calls take to retune, move, query or stop that voice. Once a voice has ended, its id
 * finds nothing and settings sent to it are ignored. The tests check timing, looping, clamping,
 * refused clips and what happens when all voices are taken.
 */
#include "platform/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rm {
namespace {

using VoiceId = AudioDevice::VoiceId;

std::shared_ptr<const AudioClip> ToneClip(double seconds, int rate = 1000) {
    return std::make_shared<AudioClip>("tone", std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.5f), rate);
}

// Real seconds of 10 ms frames until VOICE stops (capped at 10 s).
double SecondsUntilStopped(NullAudioDevice& device, VoiceId voice) {
    // Whole 0.01 s steps are counted, so the result may exceed the true time by nearly one step;
    // the tolerance of 0.011 in the tests covers that. The cap ends the loop for a voice that
    // never stops.
    double t = 0;
    while (device.IsPlaying(voice) && t < 10) {
        device.Update(0.01);
        t += 0.01;
    }
    return t;
}

TEST(NullAudioDeviceTest, VoicePlaysForItsLengthOverPitch) {
    struct Case {
        float pitch;
        double seconds;
    };
    // Pitch 100 is beyond the range and is clamped, so that clip lasts 0.5 / kMaxPitch rather than
    // 0.005 s.
    for (const Case c : {Case{1.f, 0.5}, Case{2.f, 0.25}, Case{0.5f, 1.0}, Case{100.f, 0.5 / AudioDevice::kMaxPitch}}) {
        SCOPED_TRACE(c.pitch);
        NullAudioDevice device;
        const VoiceId voice = device.Play(ToneClip(0.5), 1, c.pitch, {0, 0, 0}, false);
        ASSERT_NE(voice, AudioDevice::kNoVoice);
        EXPECT_TRUE(device.IsPlaying(voice));
        EXPECT_NEAR(SecondsUntilStopped(device, voice), c.seconds, 0.011);
        EXPECT_EQ(device.Find(voice), nullptr);
    }
}

TEST(NullAudioDeviceTest, RetuningMidwayChangesTheRemainingTime) {
    NullAudioDevice device;
    const VoiceId voice = device.Play(ToneClip(0.5), 1, 1, {0, 0, 0}, false);
    // 25 steps use up 0.25 s of the clip. The other 0.25 s at pitch 2 takes 0.125 s, so the new
    // pitch applies only to what is left.
    for (int i = 0; i < 25; ++i) device.Update(0.01);  // half the clip
    device.SetPitch(voice, 2);
    EXPECT_NEAR(SecondsUntilStopped(device, voice), 0.125, 0.011);
}

TEST(NullAudioDeviceTest, LoopingVoicePlaysUntilStopped) {
    NullAudioDevice device;
    const VoiceId voice = device.Play(ToneClip(0.1), 1, 1, {0, 0, 0}, true);
    // 1.73 s is 17.3 lengths of the clip, so the position has to wrap many times, mostly in
    // mid-step, and still stay within 0 to 0.1.
    for (int i = 0; i < 100; ++i) device.Update(0.0173);
    ASSERT_TRUE(device.IsPlaying(voice));
    EXPECT_GE(device.Find(voice)->clipTime, 0.0);
    EXPECT_LT(device.Find(voice)->clipTime, 0.1);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(device.PlayingCount(), 0);
}

TEST(NullAudioDeviceTest, SettingsReachTheVoiceClampedAndEndedVoicesIgnoreThem) {
    NullAudioDevice device;
    // Volume 2 is clamped to 1, and a pitch that is not a number becomes 1, since ordinary
    // comparisons would let NaN through.
    const VoiceId voice = device.Play(ToneClip(1), 2.f, std::nanf(""), {1, 2, 3}, false);
    ASSERT_NE(device.Find(voice), nullptr);
    EXPECT_EQ(device.Find(voice)->volume, 1.f);
    EXPECT_EQ(device.Find(voice)->pitch, 1.f);
    device.SetVolume(voice, -1);
    device.SetPitch(voice, 0);
    device.SetPosition(voice, {4, 5, 6});
    EXPECT_EQ(device.Find(voice)->volume, 0.f);
    EXPECT_EQ(device.Find(voice)->pitch, AudioDevice::kMinPitch);
    EXPECT_EQ(device.Find(voice)->position, Vec3(4, 5, 6));

    device.Stop(voice);
    device.SetVolume(voice, 1);  // an ended voice: nothing to change, nothing to crash
    const VoiceId next = device.Play(ToneClip(1), 1, 1, {0, 0, 0}, false);
    // An ended voice's id is not handed to the next sound, so a caller still holding it cannot
    // alter a stranger's voice.
    EXPECT_NE(next, voice);
    EXPECT_EQ(device.Find(next)->volume, 1.f);

    device.SetMasterVolume(3);
    EXPECT_EQ(device.MasterVolume(), 1.f);
}

TEST(NullAudioDeviceTest, NothingPlayableGivesNoVoice) {
    NullAudioDevice device;
    EXPECT_EQ(device.Play(nullptr, 1, 1, {0, 0, 0}, false), AudioDevice::kNoVoice);
    // A default-made clip is refused even when looping. The next case has a sample but a rate of
    // 0, which gives it no usable length.
    EXPECT_EQ(device.Play(std::make_shared<AudioClip>(), 1, 1, {0, 0, 0}, true), AudioDevice::kNoVoice);
    EXPECT_EQ(device.Play(std::make_shared<AudioClip>("bad rate", std::vector<float>{0.f}, 0), 1, 1, {0, 0, 0}, false),
              AudioDevice::kNoVoice);
    EXPECT_FALSE(device.IsPlaying(AudioDevice::kNoVoice));
}

TEST(NullAudioDeviceTest, AFullDeviceReplacesTheOldestOneShotAndNeverALoop) {
    NullAudioDevice device;
    const VoiceId loop = device.Play(ToneClip(1), 1, 1, {0, 0, 0}, true);
    std::vector<VoiceId> shots;
    // Starts at 1 because the loop already holds a voice; together they fill the device exactly.
    // The loop is the oldest voice of all, yet the extra sound takes the place of the first
    // one-shot.
    for (int i = 1; i < AudioDevice::kMaxVoices; ++i) shots.push_back(device.Play(ToneClip(1), 1, 1, {0, 0, 0}, false));
    const VoiceId extra = device.Play(ToneClip(1), 1, 1, {0, 0, 0}, false);
    EXPECT_TRUE(device.IsPlaying(extra));
    EXPECT_TRUE(device.IsPlaying(loop));
    EXPECT_FALSE(device.IsPlaying(shots.front()));
    EXPECT_TRUE(device.IsPlaying(shots[1]));
    EXPECT_EQ(device.PlayingCount(), AudioDevice::kMaxVoices);

    NullAudioDevice loops;
    for (int i = 0; i < AudioDevice::kMaxVoices; ++i) loops.Play(ToneClip(1), 1, 1, {0, 0, 0}, true);
    // With only loops playing there is nothing to replace, so the new sound is refused.
    EXPECT_EQ(loops.Play(ToneClip(1), 1, 1, {0, 0, 0}, false), AudioDevice::kNoVoice);
}

}  // namespace
}  // namespace rm
