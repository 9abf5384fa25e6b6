#pragma once
// AudioEvent: a sound as the designer sets it up: which clips, how loud, at what pitch. An event
// owns no audio source; whoever plays it hands one over (usually a free one from the sound pool,
// AudioController). Events are assets, so one event is shared by every object that plays it.

#include "platform/audio/audio_source.h"
#include "platform/content/asset.h"
#include "platform/core/component.h"

class AudioEvent : public rm::Asset {
public:
    static const char* StaticTypeName() { return "AudioEvent"; }

    /// Plays the event on AUDIOSOURCE. HOST names the component the sound is played for; it is
    /// accepted for the callers' sake and is not used by any kind of event.
    virtual void Play(rm::AudioSource& audioSource, rm::Component* host = nullptr) = 0;
};
