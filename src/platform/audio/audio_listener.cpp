/*
 * Connects the listener component and the global volume to the AudioSystem, using Find where
 * having no system is acceptable.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_system.h"

namespace rm {

float AudioListener::volume() {
    AudioSystem* system = AudioSystem::Find();
    return system ? system->device().MasterVolume() : 1.f;
}

void AudioListener::SetVolume(float volume) { AudioSystem::Get().device().SetMasterVolume(volume); }

void AudioListener::OnEnable() { AudioSystem::Get().SetListener(this); }

void AudioListener::OnDisable() {
    AudioSystem* system = AudioSystem::Find();
    // Another listener may have taken over since, and it must not be cleared by this one.
    if (system && system->listener() == this) system->SetListener(nullptr);
}

}  // namespace rm
