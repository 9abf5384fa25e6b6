#pragma once
// PitchAudioEvent: a sound that climbs while it is played in quick succession (ammo caught one
// piece after another): each play is `pitchIncrease` higher than the last, up to `endPitch`, and
// after `pitchDuration` seconds of game time without a play it falls back to `startPitch`.
//
// The fall back is a routine hosted by the level's game controller, so it ends with the level's
// scene and the pitch then stays where it was until the next play's routine completes. Scenes
// without a game controller host it on the sound pool; with neither, the pitch climbs and never
// falls back.

#include <memory>
#include <vector>

#include "foundation/audio_event.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class PitchAudioEvent : public AudioEvent {
    RM_ASSET(PitchAudioEvent)
public:
    std::vector<std::shared_ptr<const rm::AudioClip>> clips;  // candidates
    float volume = 0.7f;                                      // 0 to 1
    float startPitch = 1.f;       // 0 to 3: pitch after a pause and at load
    float endPitch = 1.4f;        // 0 to 3: upper bound of the pitch
    float pitchIncrease = 0.01f;  // added to the pitch after every play
    float pitchDuration = 2.f;    // 0 to 10: seconds without a play before the pitch falls back

    /// Pitch of the next play (run time only).
    float currentPitch = 1.f;

    /// Plays a random clip at `volume` and `currentPitch`, then restarts the pitch routine, which
    /// raises `currentPitch` at once and lowers it again after `pitchDuration`. With no clips
    /// nothing happens. HOST is not used: the routine's host is the game controller.
    void Play(rm::AudioSource& audioSource, rm::Component* host = nullptr) override;

    /// The asset being loaded or enabled: `currentPitch` returns to `startPitch`.
    void OnEnable() { currentPitch = startPitch; }

    /// The level's own behaviour for the fall-back routine: the level's game controller sets
    /// itself here as it wakes (it reads null once destroyed with its scene).
    inline static rm::Ref<rm::Behaviour> levelHost;

    /// True while a fall-back routine waits.
    bool IsPitchRoutineRunning() const;

private:
    static rm::Routine PitchRoutine(rm::Ref<PitchAudioEvent> self);
    void StopPitchRoutine();

    // The running fall-back routine and the behaviour hosting it.
    rm::RoutineHandle pitchRoutine_;
    rm::Ref<rm::Behaviour> routineHost_;
};
