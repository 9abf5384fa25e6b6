// Sound events: a simple event's random clip, volume and pitch; a pitch event's climb within a
// burst of plays and its fall back after a pause; both as content files.

#include <gtest/gtest.h>

#include <set>

#include "foundation/audio_controller.h"
#include "foundation/pitch_audio_event.h"
#include "foundation/simple_audio_event.h"
#include "foundation/sound_types.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_bank.h"
#include "platform/content/content_library.h"
#include "support/engine_fixture.h"

namespace {

using rm::AudioSource;
using rm::GameObject;

// A hundred samples at 1000 per second last a tenth of a second, well under the half second or
// more that the pitch tests wait between most plays. The name is what tells clips apart in the
// random test.
std::shared_ptr<const rm::AudioClip> Clip(const char* name) {
    return std::make_shared<rm::AudioClip>(name, std::vector<float>(100, 0.5f), 1000);  // 0.1 s
}

class AudioEventTest : public rm::test::EngineTest {
protected:
    AudioSource& MakeSource() { return GameObject::Create("Speaker")->AddComponent<AudioSource>(); }
    // The sound pool, which hosts pitch routines in a scene without a game controller.
    AudioController& MakePool() {
        return GameObject::Create("Sound Pool")->AddComponent<AudioController>();
    }

    // As a member of the base fixture, the audio system is installed before the derived fixture
    // creates its pool and source.
    rm::AudioSystem& audio = rm::AudioSystem::Install(engine);
};

// The source starts with values that stand out, so any write by an event without clips would show.
// The pitch event must not raise its own pitch or start a routine either.
TEST_F(AudioEventTest, EventsWithoutClipsLeaveTheSourceAlone) {
    AudioSource& source = MakeSource();
    const auto before = Clip("before");
    source.SetClip(before);
    source.SetVolume(0.9f);
    source.SetPitch(2.f);
    SimpleAudioEvent simple;
    PitchAudioEvent rising;
    simple.Play(source);
    rising.Play(source, &source);
    EXPECT_EQ(source.clip(), before);
    EXPECT_FLOAT_EQ(source.volume(), 0.9f);
    EXPECT_FLOAT_EQ(source.pitch(), 2.f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(rising.currentPitch, 1.f);
    EXPECT_FALSE(rising.IsPitchRoutineRunning());
}

TEST_F(AudioEventTest, SimpleEventPlaysARandomClipAtItsVolumeAndPitch) {
    SimpleAudioEvent event;
    event.clips = {Clip("a"), Clip("b"), Clip("c")};
    event.volume = 0.4f;
    event.pitch = 1.5f;
    AudioSource& source = MakeSource();
    std::set<std::string> heard;
    // With an even pick among three clips, the chance that 60 plays miss one of them is below one
    // in ten billion, so checking for all three does not make the test flaky.
    for (int i = 0; i < 60; ++i) {
        event.Play(source);
        ASSERT_TRUE(source.isPlaying());
        heard.insert(source.clip()->Name());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(source.volume(), 0.4f);
    EXPECT_FLOAT_EQ(source.pitch(), 1.5f);
}

class PitchEventTest : public AudioEventTest {
protected:
    // OnEnable puts the current pitch at startPitch, so it is called after the fields are set.
    // This event is built in code and not loaded, so the test makes the call itself.
    PitchEventTest() {
        event.clips = {Clip("ping")};
        event.volume = 0.5f;
        event.startPitch = 1.f;
        event.endPitch = 1.2f;
        event.pitchIncrease = 0.1f;
        event.pitchDuration = 2.f;
        event.OnEnable();
    }
    // Plays the event and returns the pitch the source played at.
    float PlayOnce() {
        // The source plays at the pitch from before the raise: the first play sounds at 1.0 while
        // currentPitch moves on to 1.1 for the next one.
        event.Play(source, &source);
        EXPECT_TRUE(source.isPlaying());
        return source.pitch();
    }
    // The pool has to exist before the first play because it hosts the routine that lowers the
    // pitch again.
    AudioController& pool = MakePool();
    AudioSource& source = MakeSource();
    PitchAudioEvent event;
};

// Thirty frames are half a second, well inside the two-second duration, so the pitch does not fall
// between plays. It goes 1.0, 1.1, 1.2, and the fourth play is held at the end pitch where another
// step would give 1.3.
TEST_F(PitchEventTest, ClimbsByTheIncreaseUpToTheEndPitchWithinTheDuration) {
    std::vector<float> played;
    for (int i = 0; i < 4; ++i) {
        played.push_back(PlayOnce());
        Frames(30);  // half a second between plays
    }
    ASSERT_EQ(played.size(), 4u);
    EXPECT_FLOAT_EQ(played[0], 1.0f);
    EXPECT_FLOAT_EQ(played[1], 1.1f);
    EXPECT_FLOAT_EQ(played[2], 1.2f);
    EXPECT_FLOAT_EQ(played[3], 1.2f);
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
}

TEST_F(PitchEventTest, FallsBackAfterAPauseOfTheDurationAndEachPlayRestartsTheWait) {
    PlayOnce();
    EXPECT_FLOAT_EQ(event.currentPitch, 1.1f);  // raised in the frame of the play
    Frames(90);                                 // 1.5 s
    PlayOnce();
    // Three seconds have now passed since the first play but only 1.5 since the second, so a pitch
    // still at 1.2 proves that the second play restarted the two-second wait.
    Frames(90);  // 1.5 s after the second play: the first play's wait would be over
    EXPECT_FLOAT_EQ(event.currentPitch, 1.2f);
    EXPECT_TRUE(event.IsPitchRoutineRunning());
    // 90 + 40 frames are about 2.17 seconds after the second play, just past the duration.
    Frames(40);  // past 2 s since the last play
    EXPECT_FLOAT_EQ(event.currentPitch, 1.f);
    EXPECT_FALSE(event.IsPitchRoutineRunning());
    EXPECT_FLOAT_EQ(PlayOnce(), 1.f);
}

TEST_F(PitchEventTest, ThePauseIsCountedInGameTime) {
    PlayOnce();
    rm::Time::SetTimeScale(0);
    Frames(300);  // five real seconds, no game time
    EXPECT_FLOAT_EQ(event.currentPitch, 1.1f);
    rm::Time::SetTimeScale(1);
    // Two seconds of game time are 120 frames, and one more lets the routine finish. The 300
    // frames at time scale 0 must not have counted towards them.
    Frames(121);
    EXPECT_FLOAT_EQ(event.currentPitch, 1.f);
}

TEST_F(PitchEventTest, PitchStaysWhereItWasWhenTheHostGoes) {
    // Two plays without a frame between them already take the pitch from 1.0 to 1.2.
    PlayOnce();
    PlayOnce();
    rm::Destroy(&pool.gameObject());
    // Three seconds is longer than the duration, so a routine that was still running would have
    // lowered the pitch by now.
    Frames(180);
    EXPECT_FALSE(event.IsPitchRoutineRunning());
    EXPECT_FLOAT_EQ(event.currentPitch, 1.2f);  // no host left to lower it
    PlayOnce();                                 // with no host at all it still climbs
    EXPECT_FLOAT_EQ(event.currentPitch, 1.2f);
    // Enabling the event again brings the pitch back to its start value without needing a host.
    event.OnEnable();
    EXPECT_FLOAT_EQ(event.currentPitch, 1.f);
}

// Sound events and the pool as content files.
class SoundContentTest : public AudioEventTest {
protected:
    // The sound types are registered before any Load, so that the "type" names in the content
    // files can be resolved.
    SoundContentTest() { RegisterSoundTypes(library.types()); }
    // Each pair is a content path and its JSON text. A build file with an empty scene list is
    // added so that tests supply only the assets, and old errors are cleared so that each load
    // reports only its own.
    bool Load(std::initializer_list<std::pair<std::string, std::string>> list) {
        std::vector<rm::ContentFile> files = {
            {"build.json", "content/build.json", R"({"scenes": []})"}};
        // The relative path identifies the file within the content, while the one with "content/"
        // in front is the name that errors report.
        for (const auto& [path, text] : list) files.push_back({path, "content/" + path, text});
        errors.clear();
        return library.Load(files, errors, "content");
    }
    rm::ContentLibrary library;
    std::vector<rm::ContentError> errors;
};

TEST_F(SoundContentTest, EventsReadTheirClipsAndDefaultsAndStartAtTheStartPitch) {
    ASSERT_TRUE(Load(
        {{"assets/sounds/GunShoot.json",
          R"({"type": "SimpleAudioEvent", "clips": ["shot", "shot:1"]})"},
         {"assets/sounds/MagnetPull.json",
          R"({"type": "PitchAudioEvent", "clips": ["pickup"], "startPitch": 0.8, "endPitch": 2})"}}))
        << rm::FormatErrors(errors);
    auto* shot = library.FindAsset<SimpleAudioEvent>("GunShoot");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->clips.size(), 2u);
    // The clips are compared as pointers, so the event must hold the very clip that the sound bank
    // hands out for that name, not a copy of it.
    EXPECT_EQ(shot->clips[0], rm::SoundBank::Get("shot"));
    EXPECT_EQ(shot->clips[1], rm::SoundBank::Get("shot:1"));
    // Volume and pitch are absent from the JSON, so these are the defaults of the type. The same
    // goes for the increase and the duration of the pitch event below.
    EXPECT_FLOAT_EQ(shot->volume, 0.7f);
    EXPECT_FLOAT_EQ(shot->pitch, 1.f);
    EXPECT_NE(dynamic_cast<AudioEvent*>(library.FindAsset("MagnetPull")), nullptr);
    auto* pull = library.FindAsset<PitchAudioEvent>("MagnetPull");
    ASSERT_NE(pull, nullptr);
    // The test never calls OnEnable here, so loading alone has to bring the current pitch to the
    // 0.8 from the file and not leave it at 1.
    EXPECT_FLOAT_EQ(pull->currentPitch, 0.8f);
    EXPECT_FLOAT_EQ(pull->endPitch, 2.f);
    EXPECT_FLOAT_EQ(pull->pitchIncrease, 0.01f);
    EXPECT_FLOAT_EQ(pull->pitchDuration, 2.f);
}

TEST_F(SoundContentTest, AnUnknownClipIsRefusedWithTheFileAndPlace) {
    EXPECT_FALSE(Load({{"assets/sounds/Click.json",
                        R"({"type": "SimpleAudioEvent", "clips": ["click", "clack"]})"}}));
    // A single error means that "click" was found and only "clack" refused. The pointer counts
    // from zero, so /clips/1 is the second entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "content/assets/sounds/Click.json");
    EXPECT_EQ(errors[0].pointer, "/clips/1");
    EXPECT_NE(errors[0].message.find("no sound is called \"clack\""), std::string::npos)
        << errors[0].message;
}

}  // namespace
