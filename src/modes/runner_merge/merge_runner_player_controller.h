#pragma once
// MergeRunnerPlayerController: the runner of the runner-merge mode. Once the run is started from
// the preparation screen it rides its parent's spline follower and slides sideways under the
// finger (a drag of 100 pixels of the 540-wide screen moves it one unit). What it has equipped
// decides the run: the weapon of level W breaks every block of health up to W - 1 just ahead of
// it, and the metal of level M lets it survive M - 1 crashes. A crash beyond that loses the level;
// the finish line completes it with the finish's money.

#include <vector>

#include "foundation/variable_assets.h"
#include "modes/runner_merge/runner_merge_gate_controller.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/spline/spline_follower.h"

namespace rm {
class Animator;
}
class ObstacleController;

class MergeRunnerPlayerController : public rm::Behaviour {
    RM_COMPONENT(MergeRunnerPlayerController)
public:
    /// Pixels of drag on the 540-wide screen that move the runner one unit sideways.
    static constexpr float kPixelsPerUnit = 100.f;

    // Editor-set.
    rm::Ref<FloatVariable> playerSpeed;
    rm::Ref<ClampVariable> platformLimits;
    std::vector<rm::Ref<rm::GameObject>> weaponLooks;  // shown by equipped weapon level (index = level - 1)
    std::vector<rm::Ref<rm::GameObject>> metalLooks;   // the same for the metal
    float weaponReach = 4;        // how far ahead the weapon breaks blocks
    float levelCompleteDelay = 1.5f;  // seconds between the finish and the completed panel (the money lands first)

    // Run-time.
    float mouseStartPos = 0;
    bool isGameStarted = false;
    bool isGamePlayPanelActive = false;
    bool isStopped = false;
    rm::Ref<rm::SplineFollower> follower;
    rm::Ref<rm::Animator> anim;
    int weaponLevel = 1;
    int crashesLeft = 0;
    int blocksBroken = 0;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(rm::Collider& other) override;

    void SetPlayerSpeed();
    /// Shows the look of the equipped level of NEWTYPE.
    void ResetCharacterSkin(RunnerMergeGateController::ObjectTypes newType);
    /// Whether the weapon breaks OBSTACLE (its health is below the weapon's level).
    bool Breaks(const ObstacleController& obstacle) const;

private:
    void BeginRun();
    void Slide();
    void BreakBlocksAhead();
    void Crash(ObstacleController& obstacle);
    void Finish(const rm::GameObject& finish);
    void Stop();

    std::vector<rm::Ref<ObstacleController>> obstacles_;
    rm::Subscriptions subscriptions_;  // the gameplay panel, for the runner's life
    rm::Subscriptions skins_;          // the equipped looks, from Start until disabled
};
