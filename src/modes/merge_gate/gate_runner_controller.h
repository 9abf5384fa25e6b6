#pragma once
// GateRunnerController: the runner of the merge-gate mode. It waits on its parent's spline
// follower until the run button, then runs straight down the track through the track slots:
// each gate lying on a slot it passes adds that gate's power to its own. Coins on the way are
// collected. Past the road's end lies the level-end obstacle field: each block it runs into costs
// its health in power and breaks; the first block it has not the power for stops it there, and
// the distance covered on the field scores the run. Reaching the track's end scores it too.

#include <vector>

#include "modes/runner/track_runner.h"
#include "platform/core/game_object.h"

namespace rm {
class Animator;
class TextMesh3D;
}  // namespace rm
class MergeHolder;
class ObstacleController;

class GateRunnerController : public TrackRunner {
    RM_COMPONENT(GateRunnerController)
public:
    // Editor-set.
    float runSpeed = 8;     // along the track up to the field
    float fieldSpeed = 6;   // on the field
    float basePower = 1;    // what the runner has before any gate
    rm::Ref<rm::TextMesh3D> powerText;  // shows the power over the runner's head

    // Run-time.
    rm::Ref<rm::Animator> anim;
    bool isRunning = false;
    bool isStopped = false;
    bool isOnField = false;
    float fieldStartZ = 0;
    float power = 0;
    int gatesTaken = 0;
    int blocksBroken = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(rm::Collider& other) override;

    /// Whether the runner has the power to break OBSTACLE.
    bool Breaks(const ObstacleController& obstacle) const;

private:
    void SetOff();
    void PassSlot(MergeHolder& slot);
    void EnterField();
    void RunInto(ObstacleController& obstacle);
    void ShowPower();
    void Stop();
    void Finish();
    void ReachTrackEnd() override;

    std::vector<rm::Ref<MergeHolder>> passed_;  // track slots already counted
};
