#pragma once
// MusicPlayer: the game's background music, one tune looping softly under the effects. The first
// level scene's player lives on across scene loads, like the sound pool, so the tune plays on
// from one level to the next; the copy in each later scene stands down. It plays through the
// listener like every sound, so the Sound setting silences it with the rest.

#include <memory>

#include "foundation/singleton.h"
#include "platform/audio/audio_clip.h"

class MusicPlayer : public Singleton<MusicPlayer> {
    RM_COMPONENT(MusicPlayer)
public:
    // Editor-set.
    std::shared_ptr<const rm::AudioClip> music;  // played in a loop
    float volume = 0.3f;

    void Awake() override;
    void Start() override;
};
