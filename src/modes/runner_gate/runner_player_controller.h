#pragma once
// RunnerPlayerController: the runner of the runner-gate mode. It rides its parent's spline
// follower from the first gameplay frame, slides sideways under the finger as the main mode's
// character does, and acts on what it runs into: a gate is taken and its amount applied, money is
// collected, an obstacle on the track loses the level. On the level-end field its gun keeps
// firing and the run stops at the first obstacle it cannot clear, which scores the run.

#include "foundation/variable_assets.h"
#include "modes/runner/track_runner.h"
#include "platform/core/game_object.h"

class ObstacleController;
class RunnerGunController;

class RunnerPlayerController : public TrackRunner {
    RM_COMPONENT(RunnerPlayerController)
public:
    /// Pixels of drag on the 540-wide screen that move the runner one unit sideways (as the main
    /// character; they scale with the screen's width).
    static constexpr float kPixelsPerUnit = 55.f;

    // Editor-set.
    rm::Ref<ClampVariable> platformLimits;  // sideways limits of the local x
    rm::Ref<RunnerGunController> gun;
    // The camera of the start panel, framing the runner above the upgrade cards; it goes when the
    // run sets off and the run's camera takes over.
    rm::Ref<rm::GameObject> startCam;

    // Run-time.
    bool isRunning = false;   // set off on the first gameplay frame
    bool isStopped = false;   // crashed, or stopped on the field
    bool isOnField = false;   // past the level-end field's entry
    float fieldStartZ = 0;    // world z where the field's entry was crossed
    float mouseStartPos = 0;  // pointer x (pixels) at the last frame

    void Update() override;
    void OnTriggerEnter(rm::Collider& other) override;

    /// The track speed changed (a speed gate): the runner takes it unless it is on the field.
    void OnSpeedChanged();

private:
    void SetOff();
    void Steer();
    void EnterField();
    void HitObstacle(ObstacleController& obstacle);
    void Stop();
    void ReachTrackEnd() override;
};
