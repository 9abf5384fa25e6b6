#pragma once
// AudioSource: a component that plays one clip at a time from where its object stands. Play
// starts the clip from its beginning (a playing one is cut off first); the voice follows the
// transform while it plays and ends when the clip has played through, unless it loops.
// Disabling the source, deactivating its object or destroying it stops the sound.
// Sources play on the current engine's AudioSystem (added with the null device when a sound
// first plays on an engine without one).

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/behaviour.h"

namespace rm {

class AudioSource : public Behaviour {
    RM_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    /// A copy has the clip and settings, not the sound: it starts silent.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    /// The clip Play starts; shared, so many sources can hold one clip. Null for none.
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    /// Sets the clip; a different clip stops what is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    /// In [0, 1]; 1 at start. Applies at once to a playing sound.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// Speed and pitch together: 2 is an octave up and half as long; 1 at start. Applies at once.
    /// Kept as given; the device plays it clamped to [AudioDevice::kMinPitch, kMaxPitch].
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    /// Whether the next Play loops until stopped; false at start.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// Plays the clip from its start at the transform's world position. Nothing happens without
    /// a playable clip; a disabled source or an inactive object is refused with an error line.
    void Play();
    /// Ends the sound now; nothing happens when none plays.
    void Stop();
    /// True from Play until the clip has played through (real time) or Stop.
    bool isPlaying() const;
    /// The device's voice of the current or last sound (AudioDevice::kNoVoice before any).
    AudioDevice::VoiceId voice() const { return voice_; }

    void OnDisable() override;

private:
    friend class AudioSystem;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    AudioDevice::VoiceId voice_ = AudioDevice::kNoVoice;
    bool followed_ = false;  // in the system's list of voices to move
};

}  // namespace rm
