/*
 * Plays a sound event at a point in the world on a source taken from the AudioController's pool.
 * The other overloads unwrap a Ref, read a Transform's position or fill in the origin, then end in
 * the pointer and position version, which holds the null checks.
 */
#include "foundation/audio_controller.h"
#include "foundation/audio_event.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/log.h"

void QuorlExtensions::QX_PlaySoundAtPoint(AudioEvent* currentAudio, const rm::Vec3& position) {
    if (!currentAudio) return;
    AudioController* pool = AudioController::instance.get();
    if (!pool) {
        rm::Log::Error("sound not played: there is no sound pool (AudioController) in the scene; "
                       "add one to the first scene");
        return;
    }
    rm::AudioSource& source = pool->GetAvailableSource();
    // The source is placed before it plays, so the sound does not start at the source's previous
    // position.
    source.transform().SetPosition(position);
    currentAudio->Play(source);
}

void QuorlExtensions::QX_PlaySound(AudioEvent* currentAudio) {
    QX_PlaySoundAtPoint(currentAudio, rm::Vec3(0, 0, 0));
}

void QuorlExtensions::QX_PlaySound(const rm::Ref<AudioEvent>& currentAudio) {
    QX_PlaySound(currentAudio.get());
}

void QuorlExtensions::QX_PlaySoundAtPoint(const rm::Ref<AudioEvent>& currentAudio,
                                          const rm::Vec3& position) {
    QX_PlaySoundAtPoint(currentAudio.get(), position);
}

void QuorlExtensions::QX_PlaySoundAtPoint(AudioEvent* currentAudio,
                                          const rm::Transform& transform) {
    // The position is read once, at the call; the sound does not follow the transform afterwards.
    QX_PlaySoundAtPoint(currentAudio, transform.position());
}

void QuorlExtensions::QX_PlaySoundAtPoint(const rm::Ref<AudioEvent>& currentAudio,
                                          const rm::Transform& transform) {
    QX_PlaySoundAtPoint(currentAudio.get(), transform.position());
}
