// AudioSource, AudioListener and AudioSystem on the null device: sounds last their clip in real
// time whatever the time scale, follow their objects and stop with them.

#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

// Runs audio sources through short simulated frames on a device that makes no sound, then compares
// what a source reports with what the device holds for its voice. The fixture puts one audio
// system into the test engine; a source asks for a voice at Play, and later frames carry positions
// to the device and let voices run out. Elapsed time is measured by adding up frame steps, so no
// test waits in real time.
std::shared_ptr<const AudioClip> Clip(double seconds, int rate = 1000) {
    return std::make_shared<AudioClip>(
        "tone", std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.5f), rate);
}

class AudioSourceTest : public test::EngineTest {
protected:
    // The cast holds because Install without a device gives a NullAudioDevice, and the one test
    // that swaps the device puts in another of the same type.
    NullAudioDevice& device() { return static_cast<NullAudioDevice&>(audio.device()); }
    AudioSource& MakeSource(const char* name = "Speaker") {
        AudioSource& s = GameObject::Create(name)->AddComponent<AudioSource>();
        s.SetClip(Clip(0.5));
        return s;
    }
    // Real seconds of STEP-long frames from now until SOURCE stops (capped at 10 s).
    double SecondsUntilStopped(const AudioSource& source, double step = 0.01) {
        double t = 0;
        // Playing is tested before each frame, so a source that is already silent gives 0. The
        // result is a whole number of steps: a 0.5 s clip at 0.01 gives about 0.50, or 0.51 if the
        // end falls one frame late, hence the 0.0101 tolerance in the tests. The cap keeps a
        // source that does not end from hanging the run.
        while (source.isPlaying() && t < 10) {
            Frame(step);
            t += step;
        }
        return t;
    }

    // Stays valid when a test installs another device, since Install then returns this same
    // system.
    AudioSystem& audio = AudioSystem::Install(engine);
};

// With no sound device, an effect plays for as long as it lasts and is never synthesised.
TEST_F(AudioSourceTest, TheSilentDevicePlaysAnEffectWithoutMakingIt) {
    AudioSource& source = MakeSource();
    const auto clip = SoundBank::Get("levelend:2");
    source.SetClip(clip);
    source.Play();
    // The expected time is the clip's own Length, which is known before any samples exist. Playing
    // must not ask for samples, or the clip would no longer be deferred below.
    EXPECT_NEAR(SecondsUntilStopped(source), clip->Length(), 0.0101);
    EXPECT_TRUE(clip->IsDeferred());
}

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInRealTimeAtAnyTimeScale) {
    struct Case {
        float timeScale;
        float pitch;
        double seconds;
    };
    // Expected seconds are the 0.5 s clip divided by pitch: 0.5 / 2 = 0.25 and 0.5 / 0.5 = 1.0.
    // Time scale must not enter into it, even at 0, where scaled time stands still.
    for (const Case c : {Case{1, 1, 0.5}, Case{0, 1, 0.5}, Case{0.1f, 1, 0.5}, Case{3, 1, 0.5},
                         Case{0, 2, 0.25}, Case{1, 0.5f, 1.0}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", pitch " << c.pitch);
        Time::SetTimeScale(c.timeScale);
        AudioSource& source = MakeSource();
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(SecondsUntilStopped(source), c.seconds, 0.0101);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioSourceTest, PlayRestartsAndSettingsReachThePlayingVoice) {
    AudioSource& source = MakeSource();
    source.SetVolume(0.4f);
    source.Play();
    Frames(30, 0.01);  // 0.3 s into a 0.5 s clip
    // Kept before the restart, because source.voice() names the new voice afterwards and the old
    // one could not be checked.
    const AudioDevice::VoiceId first = source.voice();
    source.Play();  // from the start again, on one voice
    EXPECT_FALSE(device().IsPlaying(first));
    EXPECT_EQ(device().PlayingCount(), 1);
    // A full 0.5 s shows a real restart; a sound that had merely gone on would end after the
    // remaining 0.2 s.
    EXPECT_NEAR(SecondsUntilStopped(source), 0.5, 0.0101);

    source.Play();
    source.SetVolume(2.f);  // clamped
    source.SetPitch(1.5f);
    // The device's own voice is read as well as the source, to show that changes made after Play
    // reach a sound already under way.
    const NullAudioDevice::Voice* v = device().Find(source.voice());
    ASSERT_NE(v, nullptr);
    EXPECT_FLOAT_EQ(v->volume, 1.f);
    EXPECT_FLOAT_EQ(v->pitch, 1.5f);
    EXPECT_FLOAT_EQ(source.volume(), 1.f);

    source.SetClip(Clip(1.0));  // another clip cuts the sound
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device().PlayingCount(), 0);
}

TEST_F(AudioSourceTest, LoopingSourcePlaysUntilStopped) {
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    source.Play();
    // A fixed number of frames is used because SecondsUntilStopped would run to its 10 s cap on a
    // loop.
    Frames(300, 0.01);  // six lengths of the clip
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAPlayableClip) {
    AudioSource& source = GameObject::Create("Mute")->AddComponent<AudioSource>();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // A clip with no samples is a separate case from having no clip: the pointer is set, but there
    // is nothing to play.
    source.SetClip(std::make_shared<AudioClip>("empty", std::vector<float>{}, 44100));
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(device().PlayingCount(), 0);
    // Playing nothing is a quiet no-op, unlike Play on an inactive source, which logs an error.
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AudioSourceTest, VoiceAndListenerFollowTheirTransforms) {
    AudioSource& source = MakeSource();
    GameObject* ear = GameObject::Create("Camera");
    ear->AddComponent<AudioListener>();
    source.transform().SetPosition({1, 2, 3});
    source.Play();
    EXPECT_EQ(device().Find(source.voice())->position, Vec3(1, 2, 3));  // placed at Play

    source.transform().SetPosition({4, 0, -2});
    ear->transform().SetPosition({0, 5, 0});
    // Moves made after Play reach the device with the next frame, so both new positions are
    // checked after it.
    Frame(0.01);
    EXPECT_EQ(device().Find(source.voice())->position, Vec3(4, 0, -2));
    EXPECT_EQ(device().ListenerPosition(), Vec3(0, 5, 0));

    ear->SetActive(false);  // no ear: the listener stays where it was last
    // Moved after being switched off, so a system still following this object would report 9, 9,
    // 9.
    ear->transform().SetPosition({9, 9, 9});
    Frame(0.01);
    EXPECT_EQ(device().ListenerPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(audio.listener(), nullptr);

    SecondsUntilStopped(source);
    // One more frame after the end gives the system a pass in which to drop the finished voice.
    Frame(0.01);
    EXPECT_EQ(audio.FollowedCount(), 0u);  // ended voices are dropped from the list
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsTheSound) {
    struct Case {
        const char* label;
        // A plain function pointer, so the lambdas below can capture nothing and must reach parent
        // and object through the source they are given.
        void (*act)(AudioSource&);
    };
    const Case cases[] = {
        {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"parent deactivated",
         [](AudioSource& s) { s.transform().parent()->gameObject().SetActive(false); }},
        {"object destroyed", [](AudioSource& s) { Destroy(&s.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* parent = GameObject::Create("Parent");
        AudioSource& source =
            GameObject::Create("Speaker", &parent->transform())->AddComponent<AudioSource>();
        source.SetClip(Clip(0.5));
        source.Play();
        // Saved before the action, since the source may be gone after the frame. From there on the
        // test uses this id and does not touch the source.
        const AudioDevice::VoiceId voice = source.voice();
        c.act(source);
        Frame(0.01);
        EXPECT_FALSE(device().IsPlaying(voice));
        // Clears the case's objects before the next one begins; in the last case the speaker has
        // already been destroyed.
        Destroy(parent);
        Frame(0.01);
    }
    EXPECT_EQ(audio.FollowedCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAnInactiveSourceIsRefusedWithAnErrorLine) {
    AudioSource& source = MakeSource("Sleeper");
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // The line names both the clip, called "tone" by the Clip helper, and the object, so a refused
    // sound can be traced.
    EXPECT_TRUE(log.Contains("cannot play 'tone' on 'Sleeper'"));
}

TEST_F(AudioSourceTest, CopyKeepsTheSettingsButStartsSilent) {
    AudioSource& source = MakeSource();
    source.SetVolume(0.3f);
    source.SetPitch(1.2f);
    source.SetLoop(true);
    source.Play();
    // Copied while the original is playing, so a copy that took over its voice would show up as
    // playing below.
    AudioSource* copy = Instantiate(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip(), source.clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.3f);
    EXPECT_FLOAT_EQ(copy->pitch(), 1.2f);
    EXPECT_TRUE(copy->loop());
    EXPECT_FALSE(copy->isPlaying());
    copy->Play();
    // No frame has passed since the first Play, so the original still counts and the copy must
    // have a voice of its own.
    EXPECT_EQ(device().PlayingCount(), 2);
}

TEST_F(AudioSourceTest, ListenerVolumeIsTheDevicesMasterVolume) {
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    // Pairs of value set and value read back: 7 is held to 1 and -1 to 0, and the device must
    // agree with the listener.
    for (const auto& [set, read] : {std::pair{0.f, 0.f}, {0.25f, 0.25f}, {7.f, 1.f}, {-1.f, 0.f}}) {
        AudioListener::SetVolume(set);
        EXPECT_FLOAT_EQ(AudioListener::volume(), read);
        EXPECT_FLOAT_EQ(device().MasterVolume(), read);
    }
    // Muting does not stop sounds: they go on silently and end on time.
    AudioListener::SetVolume(0);
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_NEAR(SecondsUntilStopped(source), 0.5, 0.0101);
}

TEST(AudioSystemInstallTest, AnEngineWithoutOneGetsTheNullDeviceOnFirstUse) {
    Log::SetEcho(false);
    {
        // A bare engine instead of the fixture, whose constructor would already have installed an
        // audio system.
        Engine engine;
        EXPECT_EQ(AudioSystem::Find(), nullptr);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);  // asking does not add one
        AudioSource& source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source.SetClip(Clip(0.5));
        EXPECT_FALSE(source.isPlaying());
        // Adding a source, giving it a clip and asking whether it plays leave the engine without a
        // system; Play is what brings one in.
        EXPECT_EQ(AudioSystem::Find(), nullptr);
        source.Play();
        ASSERT_NE(AudioSystem::Find(), nullptr);
        EXPECT_STREQ(AudioSystem::Find()->device().Name(), "null");
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(&AudioSystem::Install(engine), AudioSystem::Find());  // one per engine
    }
    {
        Engine engine;
        // Setting the volume does create the system, unlike reading it, because the value needs a
        // device to hold it.
        AudioListener::SetVolume(0);
        ASSERT_NE(AudioSystem::Find(), nullptr);
        EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    }
    Log::SetEcho(true);
}

TEST_F(AudioSourceTest, ANewDeviceSilencesTheOldVoicesAndKeepsTheVolume) {
    AudioListener::SetVolume(0.5f);
    AudioSource& source = MakeSource();
    source.Play();
    auto replacement = std::make_unique<NullAudioDevice>();
    // Taken before the move, which empties the unique_ptr but leaves the device at the same
    // address.
    NullAudioDevice& next = *replacement;
    EXPECT_EQ(&AudioSystem::Install(engine, std::move(replacement)), &audio);
    EXPECT_EQ(&audio.device(), &next);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    source.Play();
    EXPECT_EQ(next.PlayingCount(), 1);
    Frame(0.01);
    // The voice from the old device must not be counted beside the new one, which would give 2.
    EXPECT_EQ(audio.FollowedCount(), 1u);
}

}  // namespace
}  // namespace rm
