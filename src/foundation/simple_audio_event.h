#pragma once
// SimpleAudioEvent: one of its clips, picked at random each time, at a fixed volume and pitch.

#include <memory>
#include <vector>

#include "foundation/audio_event.h"
#include "platform/audio/audio_clip.h"

class SimpleAudioEvent : public AudioEvent {
    RM_ASSET(SimpleAudioEvent)
public:
    /// Candidates; one is picked at a uniformly random index per play.
    std::vector<std::shared_ptr<const rm::AudioClip>> clips;
    float volume = 0.7f;  // 0 to 1
    float pitch = 1.f;    // 0 to 3

    /// Sets a random clip, `volume` and `pitch` on AUDIOSOURCE and plays it; with no clips the
    /// source is left untouched.
    void Play(rm::AudioSource& audioSource, rm::Component* host = nullptr) override;
};
