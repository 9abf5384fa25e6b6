#pragma once
// NullAudioDevice: plays into nothing but keeps time, so a voice is "playing" for exactly as long
// as it would be heard: Length() / pitch seconds of real time passed through Update (a looping
// voice until it is stopped). Headless runs and tests use it; the window falls back to it when
// no sound device opens. It also lets tests read back what each voice was asked to do.

#include <vector>

#include "platform/audio/audio_device.h"

namespace rm {

class NullAudioDevice : public AudioDevice {
public:
    /// What a voice was last told, and how far into its clip it is.
    struct Voice {
        VoiceId id = kNoVoice;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        float pitch = 1;
        Vec3 position{0, 0, 0};
        bool loop = false;
        double clipTime = 0;  // seconds into the clip (wraps when looping)
        uint64_t serial = 0;  // start order, for replacing the oldest voice
    };

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, Vec3 position,
                 bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetPosition(VoiceId voice, Vec3 position) override;
    void SetMasterVolume(float volume) override { master_ = ClampVolume(volume); }
    float MasterVolume() const override { return master_; }
    void SetListenerPosition(Vec3 position) override { listener_ = position; }
    void Update(double realDeltaSeconds) override;
    const char* Name() const override { return "null"; }

    /// The playing voice VOICE, or null; valid until the next Play, Stop or Update.
    const Voice* Find(VoiceId voice) const;
    /// How many voices are playing.
    int PlayingCount() const { return static_cast<int>(voices_.size()); }
    Vec3 ListenerPosition() const { return listener_; }

private:
    Voice* FindMutable(VoiceId voice);

    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    uint64_t nextSerial_ = 1;
    float master_ = 1;
    Vec3 listener_{0, 0, 0};
};

}  // namespace rm
