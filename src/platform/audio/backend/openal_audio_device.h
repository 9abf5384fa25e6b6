#pragma once
// OpenAlAudioDevice: voices on OpenAL Soft. Each clip is uploaded once as a 16-bit mono buffer
// (kept while the clip lives) and played on one source from a pool of kMaxVoices.
// OpenAL's axes are right-handed (-z forward), ours have +z forward, so z flips on the way in.

#include <string>
#include <unordered_map>
#include <vector>

#include <AL/alc.h>

#include "platform/audio/audio_device.h"

namespace rm {

class OpenAlAudioDevice : public AudioDevice {
public:
    /// Opens OpenAL's default output; null (and REASON set, when given) when it does not open.
    /// One device at a time: it makes its context the process's current one.
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string* reason = nullptr);
    ~OpenAlAudioDevice() override;
    OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
    OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, Vec3 position,
                 bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetPosition(VoiceId voice, Vec3 position) override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return master_; }
    void SetListenerPosition(Vec3 position) override;
    void Update(double realDeltaSeconds) override;
    const char* Name() const override { return "openal"; }

    /// OpenAL's name for the open output device; valid as long as the device.
    const std::string& DeviceName() const { return deviceName_; }
    /// How many clips have a buffer uploaded (for tests: one per live clip played).
    std::size_t BufferCount() const { return buffers_.size(); }

    /// The share of its volume a voice gets when OTHERS voices of the same clip already play:
    /// rapid shots pile up, and their sum must stay clear of clipping without losing the first.
    static float CrowdGain(int others);

private:
    struct Slot {
        unsigned source = 0;
        VoiceId id = kNoVoice;  // kNoVoice while free
        bool loop = false;
        float pitch = 1;
        double clipTime = 0;  // seconds into the clip by the frames' real steps
        uint64_t serial = 0;
        float crowd = 1;  // CrowdGain when it started, kept through volume changes
        std::shared_ptr<const AudioClip> clip;  // keeps the buffer's clip alive while it plays
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned buffer = 0;
    };

    OpenAlAudioDevice(ALCdevice* device, ALCcontext* context);
    Slot* FindSlot(VoiceId voice);
    const Slot* FindSlot(VoiceId voice) const;
    Slot* FreeSlot();
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
    /// Stops SLOT's source and frees it.
    void Release(Slot& slot);
    /// True while SLOT's source is still making sound (the card's clock, never the game's).
    static bool Sounding(const Slot& slot);
    void DropDeadBuffers();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::string deviceName_;
    std::vector<Slot> slots_;
    // Keyed by address; the weak pointer tells a live clip from a new one at a reused address.
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    VoiceId nextId_ = 1;
    uint64_t nextSerial_ = 1;
    float master_ = 1;
    bool reportedPlayFailure_ = false;
};

}  // namespace rm
