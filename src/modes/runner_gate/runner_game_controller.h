#pragma once
// RunnerGameController: the game controller of a runner-gate level. It runs the shared level
// flow (panels, completion, game over, the next scene) and adds what the runner's gates change:
// the runner's track speed and its gun's fire rate, range and damage. It also pays for the
// distance a run reached on the level-end field.

#include "flow/game_controller.h"
#include "shootables/gate_buff_type.h"

class RunnerPlayerController;

class RunnerGameController : public Singleton<RunnerGameController, GameController> {
    RM_COMPONENT(RunnerGameController)
public:
    // Editor-set.
    rm::Ref<RunnerPlayerController> runner;
    float minimumRunnerSpeed = 3;  // speed gates never slow the runner below this
    float fieldMoneyPerUnit = 1;   // money for each unit of the level-end field a run covers
    float damagePerCapacity = 0.25f;  // bullet damage each capacity step adds to the first 1
    float levelCompleteDelay = 1.2f;  // seconds between a run's stop and the completed panel

    // Run-time.
    float additionalSpeed = 0;

    void Awake() override;

    /// The runner took a gate of TYPE showing AMOUNT: Speed goes to the track speed, the
    /// other three to the gun.
    void ApplyGateBuff(GateBuffType type, float amount);
    /// The runner's track speed before the level-end field.
    float GetRunnerSpeed() const;
    /// The damage one bullet deals: 1, and more with the capacity level and capacity gates.
    float GetBulletDamage() const;
    /// The run stopped DISTANCE units into the level-end field, at POSITION: the money for the
    /// distance, then, levelCompleteDelay seconds later (the sign moves meanwhile), the level is
    /// completed.
    void FinishRun(float distance, const rm::Vec3& position);
    /// Money a run earns for DISTANCE units of the field.
    int FieldMoney(float distance) const;

};
