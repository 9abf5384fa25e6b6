#pragma once
// AudioSystem: the engine's sound. It owns the device every AudioSource plays on and moves it on
// by the real (unscaled) step once per frame, before the frame's updates, so a sound lasts its
// clip's length whatever the time scale: a click in the pause menu still ends. After LateUpdate
// it moves each playing voice to its source's transform and the listener to the AudioListener.
//
// A program installs it before its first frame: the window with the OpenAL device
// (`AudioSystem::Install(engine, OpenAudioDevice())`, which falls back to the null device with
// one log line where no sound device opens). Elsewhere (the headless runner, tests) it is added
// with the null device the first time a sound plays or the listener volume is set.

#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace rm {

class AudioListener;
class AudioSource;

class AudioSystem : public EngineSystem {
public:
    /// Plays through DEVICE; without one (or given null) through a NullAudioDevice.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr);
    ~AudioSystem() override;

    /// ENGINE's audio system, added when it has none yet. Given a DEVICE, the system plays
    /// through it from now on (voices of the device it replaces end).
    static AudioSystem& Install(Engine& engine, std::unique_ptr<AudioDevice> device = nullptr);
    /// The current engine's audio system, added with the null device on first use.
    static AudioSystem& Get();
    /// The current engine's audio system, or null when it has none (or there is no engine).
    static AudioSystem* Find();

    /// The device voices play on; valid until the device is replaced.
    AudioDevice& device() const { return *device_; }
    /// Plays through DEVICE from now on (null: a NullAudioDevice); the master volume carries over.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    /// Has SOURCE's voice follow its transform until the voice ends (AudioSource::Play calls it).
    void Follow(AudioSource& source);
    /// The listener whose transform is the ear; the last one enabled wins. Null clears it.
    void SetListener(AudioListener* listener);
    AudioListener* listener() const;
    /// How many sources are followed (playing, or ended since the last frame).
    std::size_t FollowedCount() const { return followed_.size(); }

    void PollInput(Engine& engine) override;
    void AfterLateUpdate(Engine& engine) override;

private:
    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> followed_;
    Ref<AudioListener> listener_;
};

}  // namespace rm
