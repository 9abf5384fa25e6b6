/*
 * Sets clip, volume and pitch before starting the caller's source, so no setting of its previous
 * sound carries over.
 */
#include "foundation/simple_audio_event.h"

#include "platform/core/random.h"

void SimpleAudioEvent::Play(rm::AudioSource& audioSource, rm::Component* /*host*/) {
    if (clips.empty()) return;
    const int index = rm::Random::Range(0, static_cast<int>(clips.size()));
    audioSource.SetClip(clips[static_cast<std::size_t>(index)]);
    audioSource.SetVolume(volume);
    audioSource.SetPitch(pitch);
    audioSource.Play();
}
