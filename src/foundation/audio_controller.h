#pragma once
// AudioController: the sound pool. It owns a growing set of audio sources under its object, so
// that several sounds can play at once at different places; QX_PlaySound and its siblings take a
// free one and play a sound event on it. The first pool of the run is kept across scene loads,
// with its sources; a pool in a later scene removes its own component and the first one stays.

#include <vector>

#include "foundation/singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class AudioController : public Singleton<AudioController> {
    RM_COMPONENT(AudioController)
public:
    /// Members made when the pool is created.
    static constexpr int kInitialSources = 5;

    /// Template of one member: an object carrying an AudioSource (editor-set).
    rm::Ref<rm::GameObject> audioSourcePrefab;
    /// The members in creation order (run time).
    std::vector<rm::Ref<rm::GameObject>> audioSources;

    /// Keeps the first pool across scene loads, registers it and creates its first members.
    void Awake() override;

    /// The first member (in creation order) whose source is not playing; when every one plays,
    /// a new member. The pool never shrinks. Valid while the pool lives.
    rm::AudioSource& GetAvailableSource();
    /// Adds one member, a copy of `audioSourcePrefab` at local (0, 0, 0) under the pool, and
    /// returns its audio source. Valid while the pool lives.
    rm::AudioSource& CreateAudioSource();

private:
    bool reportedNoPrefab_ = false;  // the missing template is reported once
};
