/*
 * Maps the names content files use for sound types and their fields onto C++ members. The two
 * playable events name AudioEvent as their base, which is registered ahead of them, while the pool
 * and the music player are registered as components.
 */
#include "foundation/sound_types.h"

#include "foundation/audio_controller.h"
#include "foundation/music_player.h"
#include "foundation/pitch_audio_event.h"
#include "foundation/simple_audio_event.h"
#include "platform/audio/audio_clip_field.h"

namespace {
// Loading sets the start pitch and so enables the asset: the next play starts from it.
float StartPitch(const PitchAudioEvent& e) { return e.startPitch; }
void SetStartPitch(PitchAudioEvent& e, const float& pitch) {
    e.startPitch = pitch;
    e.OnEnable();
}
}  // namespace

void RegisterSoundTypes(rm::TypeRegistry& r) {
    r.Asset<AudioEvent>();
    r.Asset<SimpleAudioEvent>()
        .Base<AudioEvent>()
        .Field("clips", &SimpleAudioEvent::clips)
        .Field("volume", &SimpleAudioEvent::volume, 0.7f).Range(0, 1)
        .Field("pitch", &SimpleAudioEvent::pitch, 1.f).Range(0, 3);
    // startPitch goes in as a property, not a field: each write passes through SetStartPitch,
    // which stores the number and then calls OnEnable. A plain field would store it and leave that
    // call out.
    r.Asset<PitchAudioEvent>()
        .Base<AudioEvent>()
        .Field("clips", &PitchAudioEvent::clips)
        .Field("volume", &PitchAudioEvent::volume, 0.7f).Range(0, 1)
        .Property("startPitch", &StartPitch, &SetStartPitch).Range(0, 3)
        .Field("endPitch", &PitchAudioEvent::endPitch, 1.4f).Range(0, 3)
        .Field("pitchIncrease", &PitchAudioEvent::pitchIncrease, 0.01f)
        .Field("pitchDuration", &PitchAudioEvent::pitchDuration, 2.f).Range(0, 10);
    r.Component<AudioController>().Field("audioSourcePrefab", &AudioController::audioSourcePrefab);
    r.Component<MusicPlayer>().Field("music", &MusicPlayer::music).Field("volume", &MusicPlayer::volume, 0.3f);
}
