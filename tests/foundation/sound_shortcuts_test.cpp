/*
 * Checks that the sound shortcuts take a source from the AudioController pool, move it to the
 * wanted place and pass it to the event's Play. RecordingEvent makes no sound and only notes what
 * it was given, so the tests compare its lists after the calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/audio_controller.h"
#include "foundation/audio_event.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace {

using rm::Vec3;

/// Notes the source each play was handed and where that source stood.
class RecordingEvent : public AudioEvent {
public:
    const char* TypeName() const override { return "RecordingEvent"; }
    void Play(rm::AudioSource& audioSource, rm::Component* host) override {
        sources.push_back(&audioSource);
        // Copied at the moment of the play, because a pooled source can be moved again by a later
        // call.
        positions.push_back(audioSource.transform().position());
        hosts.push_back(host);
    }
    std::vector<rm::AudioSource*> sources;
    std::vector<Vec3> positions;
    std::vector<rm::Component*> hosts;
};

class SoundShortcutsTest : public rm::test::EngineTest {};

TEST_F(SoundShortcutsTest, PlayOnAPoolSourceMovedToTheGivenPlace) {
    rm::GameObject* poolObject = rm::GameObject::Create("Sounds");
    // Kept away from the origin, so that the first play at (0, 0, 0) shows a source placed in
    // world space and not simply left at its parent.
    poolObject->transform().SetPosition({3, 0, 0});
    AudioController& pool = poolObject->AddComponent<AudioController>();
    rm::Transform& gate = rm::GameObject::Create("Gate")->transform();
    gate.SetPosition({0, 1, 40});

    RecordingEvent event;
    QuorlExtensions::QX_PlaySound(&event);
    QuorlExtensions::QX_PlaySoundAtPoint(&event, Vec3(1, 2, 3));
    QuorlExtensions::QX_PlaySoundAtPoint(rm::Ref<AudioEvent>(&event), gate);

    // Stops the test unless all three plays arrived, since the checks below index the lists.
    ASSERT_EQ(event.sources.size(), 3u);
    EXPECT_EQ(event.positions[0], Vec3(0, 0, 0));
    EXPECT_EQ(event.positions[1], Vec3(1, 2, 3));
    EXPECT_EQ(event.positions[2], Vec3(0, 1, 40));
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(&event.sources[i]->gameObject().transform().parent()->gameObject(), poolObject);
        EXPECT_EQ(event.hosts[i], nullptr);
    }
    // Three plays fit into the initial sources, so the pool must not have grown.
    EXPECT_EQ(pool.audioSources.size(), std::size_t(AudioController::kInitialSources));
}

TEST_F(SoundShortcutsTest, MissingEventOrPoolPlaysNothingAndNeverCrashes) {
    RecordingEvent event;
    QuorlExtensions::QX_PlaySound(&event);
    EXPECT_TRUE(event.sources.empty());
    EXPECT_TRUE(log.Contains("no sound pool"));

    rm::GameObject::Create("Sounds")->AddComponent<AudioController>();
    // Drops the message about the missing pool, so the count below covers only the two calls
    // without an event.
    log.Clear();
    QuorlExtensions::QX_PlaySound(nullptr);
    QuorlExtensions::QX_PlaySoundAtPoint(rm::Ref<AudioEvent>(), Vec3(1, 1, 1));
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
