// The sound pool: five members at start, one more each time all are busy, reuse in creation
// order, and one pool for the whole run across scene loads.

#include "foundation/audio_controller.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/transform.h"
#include "support/engine_fixture.h"

namespace {

using rm::AudioSource;
using rm::GameObject;
using rm::Ref;
using rm::SceneManager;

// Makes a clip of constant samples at 1000 samples a second, so its playing time is the length
// asked for: Clip(0.5) holds 500 samples and lasts 0.5 s.
std::shared_ptr<const rm::AudioClip> Clip(double seconds) {
    return std::make_shared<rm::AudioClip>(
        "blip", std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.5f), 1000);
}

class SoundPoolTest : public rm::test::EngineTest {
protected:
    SoundPoolTest() {
        voiceTemplate->transform().SetLocalPosition(
            {3, 3, 3});  // members sit at the pool regardless
        // A volume other than the default marks the copies: a member at 0.25 was made from this
        // template and is not a plain new source.
        voiceTemplate->AddComponent<AudioSource>().SetVolume(0.25f);
    }

    // A pool on a new object of the active scene, its template set before it wakes.
    AudioController& MakePool(GameObject* object = nullptr) {
        if (!object) object = GameObject::Create("Sound Pool");
        // The pool fills itself as soon as it wakes, so the object sleeps while the component is
        // added. On an active object AddComponent alone would wake the pool with no template to
        // copy, the case WithoutATemplateItMakesPlainSourcesAndSaysSoOnce sets up on purpose.
        object->SetActive(false);
        AudioController& pool = object->AddComponent<AudioController>();
        pool.audioSourcePrefab = voiceTemplate.get();
        object->SetActive(true);
        return pool;
    }
    static void PlayOn(AudioSource& source) {
        // The frame counts in the tests below rest on this half second.
        source.SetClip(Clip(0.5));
        source.Play();
    }

    // Members are initialised in the order they are declared, and before the constructor body, so
    // the audio system is installed before the template exists and gets its AudioSource.
    rm::AudioSystem& audio = rm::AudioSystem::Install(engine);
    // The fixture owns the template; pools are only handed a pointer to it.
    std::unique_ptr<GameObject> voiceTemplate = GameObject::CreateTemplate("Voice");
};

TEST_F(SoundPoolTest, StartsWithFiveCopiesOfTheTemplateUnderThePool) {
    AudioController& pool = MakePool();
    // The pool moves after its members were made. Their local position stays zero while their
    // world position follows to 10, which holds only if they are its children.
    pool.transform().SetPosition({10, 0, 0});
    EXPECT_EQ(AudioController::instance.get(), &pool);
    ASSERT_EQ(pool.audioSources.size(), 5u);
    for (const Ref<GameObject>& member : pool.audioSources) {
        ASSERT_TRUE(member);
        EXPECT_EQ(member->transform().parent(), &pool.transform());
        EXPECT_EQ(member->transform().localPosition(), rm::Vec3(0, 0, 0));
        EXPECT_EQ(member->transform().position(), rm::Vec3(10, 0, 0));
        ASSERT_NE(member->GetComponent<AudioSource>(), nullptr);
        EXPECT_FLOAT_EQ(member->GetComponent<AudioSource>()->volume(), 0.25f);
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SoundPoolTest, GrowsByOneWhenAllAreBusyAndReusesTheFirstFreeMember) {
    AudioController& pool = MakePool();
    std::vector<AudioSource*> taken;
    for (int i = 0; i < 6; ++i) {
        AudioSource& source = pool.GetAvailableSource();
        // Each source must be playing before the next request, or the same free member would be
        // handed out again. Requests one to five use up the starting members, and the sixth finds
        // them all busy and adds one.
        PlayOn(source);
        taken.push_back(&source);
    }
    EXPECT_EQ(pool.audioSources.size(), 6u);  // six sounds in one frame: six members
    for (std::size_t i = 0; i < taken.size(); ++i)
        EXPECT_EQ(&taken[i]->gameObject(), pool.audioSources[i].get()) << i;  // in creation order

    Frames(60, 0.01);  // 0.6 s: every sound has ended
    EXPECT_EQ(&pool.GetAvailableSource(), taken[0]);

    // The clips set by PlayOn are still on the sources, so Play alone makes members 0 and 2 busy
    // again and leaves member 1 as the first free one.
    taken[0]->Play();
    taken[2]->Play();
    Frame(0.01);
    EXPECT_EQ(&pool.GetAvailableSource(), taken[1]);  // first free one, skipping busy ones
    EXPECT_EQ(pool.audioSources.size(), 6u);          // never shrinks, and did not grow
}

TEST_F(SoundPoolTest, PlaysEvenAtTimeScaleZeroAndFreesMembersInRealTime) {
    AudioController& pool = MakePool();
    rm::Time::SetTimeScale(0);
    AudioSource& first = pool.GetAvailableSource();
    PlayOn(first);
    EXPECT_NE(&pool.GetAvailableSource(), &first);
    // 51 frames of 0.01 s make 0.51 s, just past the 0.5 s clip. Were playback tied to scaled
    // time, the first member would still be busy here.
    Frames(51, 0.01);
    EXPECT_EQ(&pool.GetAvailableSource(), &first);
}

TEST_F(SoundPoolTest, AMemberDestroyedFromOutsideIsSkipped) {
    AudioController& pool = MakePool();
    rm::Destroy(pool.audioSources[0].get());
    // The destroyed member is gone only once the frame has run.
    Frame();
    AudioSource& source = pool.GetAvailableSource();
    EXPECT_EQ(&source.gameObject(), pool.audioSources[1].get());
    // The dead entry keeps its place in the list: it is neither erased nor replaced, so the
    // indices of the other members do not shift.
    EXPECT_EQ(pool.audioSources.size(), 5u);
}

TEST_F(SoundPoolTest, WithoutATemplateItMakesPlainSourcesAndSaysSoOnce) {
    GameObject* object = GameObject::Create("Sound Pool");
    AudioController& pool = object->AddComponent<AudioController>();
    ASSERT_EQ(pool.audioSources.size(), 5u);
    EXPECT_NE(pool.audioSources[4]->GetComponent<AudioSource>(), nullptr);
    // One error for the whole pool, not one for each of the five members.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("audioSourcePrefab is not set"));
}

TEST_F(SoundPoolTest, TheFirstPoolSurvivesSceneLoadsAndLaterOnesStepAside) {
    Ref<GameObject> laterPoolObject;
    // Runs on each load of either level, so laterPoolObject refers to the object of the scene
    // loaded last.
    auto levelWithPool = [this, &laterPoolObject](rm::Scene& scene, std::string&) {
        GameObject& object = scene.CreateObject("Sound Pool");
        object.SetActive(false);
        object.AddComponent<AudioController>().audioSourcePrefab = voiceTemplate.get();
        object.SetActive(true);
        laterPoolObject = &object;
        return true;
    };
    SceneManager::SetBuild({{"Level 1", levelWithPool}, {"Level 2", levelWithPool}});
    SceneManager::LoadScene("Level 1");
    Frame();
    Ref<AudioController> first = AudioController::instance;
    ASSERT_TRUE(first);
    AudioSource& playing = first->GetAvailableSource();
    PlayOn(playing);

    SceneManager::LoadScene("Level 2");
    Frame(0.01);
    Frame(0.01);  // the duplicate's removal happens at the end of a frame
    ASSERT_TRUE(first);
    EXPECT_EQ(AudioController::instance, first);
    EXPECT_EQ(first->audioSources.size(), 5u);
    // The members live on with the pool whose children they are; the load of Level 2 took none of
    // them.
    for (const Ref<GameObject>& member : first->audioSources) EXPECT_TRUE(member);
    EXPECT_TRUE(playing.isPlaying());  // a sound goes on across the load

    ASSERT_TRUE(laterPoolObject);  // the new scene's object stays, without its pool
    EXPECT_NE(laterPoolObject.get(), &first->gameObject());
    EXPECT_EQ(laterPoolObject->GetComponent<AudioController>(), nullptr);
    // No children means the later pool left no members of its own behind on the object.
    EXPECT_EQ(laterPoolObject->transform().childCount(), 0u);

    // Going back to the level that made the first pool builds yet another one there, and that one
    // must give way too.
    SceneManager::LoadScene("Level 1");
    Frame();
    Frame();
    EXPECT_EQ(AudioController::instance, first);
}

}  // namespace
