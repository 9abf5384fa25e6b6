/*
 * Lets an object play one clip through the current engine's audio device, addressed by a voice id.
 * The volume and pitch setters store the value and forward it only if an AudioSystem already
 * exists; Play is the one step that creates the system when it is absent. Play then hands the
 * source to the system through Follow, which keeps the voice moving with the transform. OnDisable
 * and the destructor both end in Stop.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace rm {

// voice_ and followed_ keep their defaults: a copied id would let two sources control one sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_) {}

AudioSource::~AudioSource() {
    // Covers destruction without OnDisable (a template's source, an engine going away).
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = AudioDevice::ClampVolume(volume);
    if (AudioSystem* system = AudioSystem::Find()) system->device().SetVolume(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (AudioSystem* system = AudioSystem::Find()) system->device().SetPitch(voice_, pitch_);
}

void AudioSource::Play() {
    if (!clip_ || !clip_->IsPlayable()) return;
    if (!IsAttached() || !isActiveAndEnabled()) {
        Log::Error("audio: cannot play '" + clip_->Name() + "' on '" +
                   (IsAttached() ? gameObject().name() : std::string("?")) +
                   "': its AudioSource is disabled or its object is inactive");
        return;
    }
    AudioSystem& system = AudioSystem::Get();
    AudioDevice& device = system.device();
    device.Stop(voice_);
    voice_ = device.Play(clip_, volume_, pitch_, transform().position(), loop_);
    // A refused voice isn't followed, and isPlaying then reads false.
    if (voice_ != AudioDevice::kNoVoice) system.Follow(*this);
}

void AudioSource::Stop() {
    if (voice_ == AudioDevice::kNoVoice) return;
    if (AudioSystem* system = AudioSystem::Find()) system->device().Stop(voice_);
    voice_ = AudioDevice::kNoVoice;
}

bool AudioSource::isPlaying() const {
    if (voice_ == AudioDevice::kNoVoice) return false;
    AudioSystem* system = AudioSystem::Find();
    return system && system->device().IsPlaying(voice_);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace rm
