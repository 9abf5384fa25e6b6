#pragma once
// MergeGateGameController: the game controller of a merge-gate level. It runs the shared level
// flow (panels, completion, the next scene) and the mode's two sounds, for a gate lifted and a
// gate dropped. It also owns the level's two phases: the preparation (the buy and run buttons
// shown with the gameplay panel, gates bought, merged and placed on the track slots), and the
// run, started by the run button, after which nothing is lifted any more. The run ends on the
// level-end field and pays for the distance it covered there.

#include "flow/game_controller.h"
#include "platform/core/event.h"
#include "platform/core/routine.h"

namespace rm {
class Button;
}
class GateRunnerController;

class MergeGateGameController : public Singleton<MergeGateGameController, GameController> {
    RM_COMPONENT(MergeGateGameController)
public:
    // Editor-set.
    rm::Ref<AudioEvent> gateSelectSound;
    rm::Ref<AudioEvent> gateDropSound;
    rm::Ref<GateRunnerController> runner;
    rm::Ref<rm::Button> startButton;
    rm::Ref<rm::GameObject> preparationControls;  // the buy and run buttons, shown until the run
    rm::Ref<rm::GameObject> runCam;               // the runner's camera, shown at the start
    // The buy button's upgrade: its price starts over with each level, as the empty grid does.
    rm::Ref<UpgradeVariable> addGateVariable;
    float fieldMoneyPerUnit = 1;     // money for each unit of the level-end field a run covers
    float levelCompleteDelay = 1.5f;  // seconds between the run's stop and the completed panel

    // Run-time.
    bool runStarted = false;

    void Awake() override;

    /// The run button: the preparation ends and the runner sets off.
    void StartRun();
    /// The run stopped DISTANCE units into the level-end field, at POSITION: its money, then,
    /// levelCompleteDelay seconds later, the level is completed.
    void FinishRun(float distance, const rm::Vec3& position);
    /// Money a run earns for DISTANCE units of the field.
    int FieldMoney(float distance) const;

private:
    rm::Subscriptions preparation_;  // the start button and the gameplay panel
};
