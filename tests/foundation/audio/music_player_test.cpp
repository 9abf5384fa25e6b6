// The background music: one looping tune across level scenes, silenced with the Sound setting.

#include "foundation/music_player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "look/look.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sound_bank.h"
#include "platform/prefs/player_prefs.h"
#include "support/engine_fixture.h"

namespace {

using rm::AudioSource;
using rm::GameObject;
using rm::SceneManager;

class MusicPlayerTest : public rm::test::EngineTest {
protected:
    MusicPlayerTest() {
        rm::AudioSystem::Install(engine);
        rm::look::RegisterLook();
    }
    ~MusicPlayerTest() override {
        rm::PlayerPrefs::DeleteAll();
        rm::AudioListener::SetVolume(1);
    }
};

TEST_F(MusicPlayerTest, OneTuneLoopsOnAcrossLevelScenes) {
    rm::Ref<GameObject> latest;
    auto level = [&latest](rm::Scene& scene, std::string&) {
        GameObject& object = scene.CreateObject("Music");
        object.AddComponent<MusicPlayer>().music = rm::SoundBank::Get("music");
        latest = &object;
        return true;
    };
    SceneManager::SetBuild({{"Level 1", level}, {"Level 2", level}});
    SceneManager::LoadScene("Level 1");
    Frames(2);
    rm::Ref<MusicPlayer> first = MusicPlayer::instance;
    ASSERT_TRUE(first);
    AudioSource* source = first->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_LT(source->volume(), 0.5f);  // under the effects

    for (const char* next : {"Level 2", "Level 1"}) {
        SceneManager::LoadScene(next);
        Frames(3);
        ASSERT_TRUE(first) << next;
        EXPECT_EQ(MusicPlayer::instance, first) << next;
        EXPECT_TRUE(source->isPlaying()) << next << ": the tune plays on, not from the start";
        ASSERT_TRUE(latest) << next;
        const AudioSource* second = latest->GetComponent<AudioSource>();
        EXPECT_TRUE(!second || !second->isPlaying()) << next << ": the new scene's copy stands down";
    }
}

// The tune is whole bars that join end to start: 32 bars at 120 beats a minute, over a minute
// before it repeats, and it is as quiet at its end as at its start, so the loop does not click.
TEST_F(MusicPlayerTest, TheTuneIsAMinuteOfWholeBarsThatJoinUp) {
    const std::shared_ptr<const rm::AudioClip> music = rm::SoundBank::Get("music");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->Length(), 64.0, 1e-3);
    EXPECT_LT(std::fabs(music->Samples().back()), 0.02f);
    EXPECT_LT(std::fabs(music->Samples().front()), 0.02f);
}

TEST_F(MusicPlayerTest, TheSoundSettingSilencesTheMusicWithTheRest) {
    rm::PlayerPrefs::SetString(Data::Sound, Data::Disabled);
    GameObject::Create("Game")->AddComponent<GameController>();
    Frame();
    EXPECT_EQ(rm::AudioListener::volume(), 0.f);
}

}  // namespace
