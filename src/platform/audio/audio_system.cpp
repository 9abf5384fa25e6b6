/*
 * Owns the engine's audio device and links it to the components. PollInput steps the device by
 * unscaled time, and AfterLateUpdate moves the voices still playing and the listener to their
 * transforms. Sources join followed_ when they start a sound and drop out once it has ended; each
 * source's own followed_ flag mirrors its membership, so the two must change together. A null
 * device is replaced by a NullAudioDevice, so the other methods use device_ without a check.
 */
#include "platform/audio/audio_system.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/transform.h"

namespace rm {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Install(Engine& engine, std::unique_ptr<AudioDevice> device) {
    if (AudioSystem* existing = engine.GetSystem<AudioSystem>()) {
        // A null DEVICE leaves the existing one in place, which lets Get call this on each use.
        if (device) existing->SetDevice(std::move(device));
        return *existing;
    }
    return engine.AddSystem<AudioSystem>(std::move(device));
}

AudioSystem& AudioSystem::Get() { return Install(Engine::Current()); }

AudioSystem* AudioSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Read before the swap, because the assignment destroys the old device.
    const float master = device_->MasterVolume();
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    device_->SetMasterVolume(master);
    // The old device's voices are gone; their sources read as silent from now on.
    for (const Ref<AudioSource>& followed : followed_)
        if (AudioSource* source = followed.get()) {
            source->voice_ = AudioDevice::kNoVoice;
            source->followed_ = false;
        }
    followed_.clear();
}

void AudioSystem::Follow(AudioSource& source) {
    if (source.followed_) return;
    source.followed_ = true;
    followed_.emplace_back(&source);
}

void AudioSystem::SetListener(AudioListener* listener) { listener_ = listener; }

AudioListener* AudioSystem::listener() const { return listener_.get(); }

void AudioSystem::PollInput(Engine& engine) { device_->Update(engine.clock().unscaledDeltaTime); }

void AudioSystem::AfterLateUpdate(Engine&) {
    for (std::size_t i = 0; i < followed_.size();) {
        AudioSource* source = followed_[i].get();
        if (source && source->isPlaying()) {
            device_->SetPosition(source->voice_, source->transform().position());
            ++i;
            continue;
        }
        // Ended or destroyed: order does not matter, so the last entry takes the slot.
        if (source) source->followed_ = false;
        // i stays put so that the entry moved in is checked next: with A ended, A, B, C becomes C,
        // B and C is looked at in slot 0.
        followed_[i] = std::move(followed_.back());
        followed_.pop_back();
    }
    if (AudioListener* ear = listener_.get())
        device_->SetListenerPosition(ear->transform().position());
}

}  // namespace rm
