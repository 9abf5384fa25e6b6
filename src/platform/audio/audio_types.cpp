/*
 * Ties four property names to AudioSource's getter and setter pairs, not to its fields, and
 * registers AudioListener by type alone, with no properties.
 */
#include "platform/audio/audio_types.h"

#include "platform/audio/audio_clip_field.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

namespace rm {

void RegisterAudioTypes(TypeRegistry& r) {
    r.Component<AudioSource>()
        .Property("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop);
    r.Component<AudioListener>();
}

}  // namespace rm
