#include "foundation/pitch_audio_event.h"

#include <algorithm>

#include "foundation/audio_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

namespace {

// An active behaviour can host a routine; null and inactive ones cannot.
rm::Behaviour* AsHost(rm::Object* candidate) {
    auto* behaviour = dynamic_cast<rm::Behaviour*>(candidate);
    return behaviour && behaviour->gameObject().activeInHierarchy() ? behaviour : nullptr;
}

// The game controller when the scene has one; otherwise the sound pool, which lives for the run.
rm::Behaviour* PitchRoutineHost() {
    if (rm::Behaviour* controller = AsHost(PitchAudioEvent::levelHost.get())) return controller;
    return AsHost(AudioController::instance.get());
}

}  // namespace

void PitchAudioEvent::Play(rm::AudioSource& audioSource, rm::Component* /*host*/) {
    if (clips.empty()) return;
    const int index = rm::Random::Range(0, static_cast<int>(clips.size()));
    audioSource.SetClip(clips[static_cast<std::size_t>(index)]);
    audioSource.SetVolume(volume);
    audioSource.SetPitch(currentPitch);
    audioSource.Play();

    StopPitchRoutine();
    rm::Behaviour* host = PitchRoutineHost();
    if (!host) {
        // Nothing can wait out the pause: the pitch still climbs, as it would within one burst.
        currentPitch = std::min(currentPitch + pitchIncrease, endPitch);
        return;
    }
    routineHost_ = host;
    pitchRoutine_ = host->StartRoutine(PitchRoutine(rm::Ref<PitchAudioEvent>(this)));
}

bool PitchAudioEvent::IsPitchRoutineRunning() const {
    rm::Engine* engine = rm::Engine::TryCurrent();
    return pitchRoutine_ && engine && engine->routines().IsRunning(pitchRoutine_);
}

rm::Routine PitchAudioEvent::PitchRoutine(rm::Ref<PitchAudioEvent> self) {
    // Runs up to the wait inside StartRoutine, so the rise lands in the frame of the play.
    self->currentPitch = std::min(self->currentPitch + self->pitchIncrease, self->endPitch);
    co_await rm::WaitForSeconds(self->pitchDuration);
    if (PitchAudioEvent* event = self.get()) {
        event->pitchRoutine_ = {};
        event->routineHost_.reset();
        event->currentPitch = event->startPitch;
    }
}

void PitchAudioEvent::StopPitchRoutine() {
    if (rm::Behaviour* host = routineHost_.get(); host && pitchRoutine_)
        host->StopRoutine(pitchRoutine_);
    pitchRoutine_ = {};
    routineHost_.reset();
}
