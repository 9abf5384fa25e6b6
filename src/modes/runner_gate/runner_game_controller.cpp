/*
 * Turns gates taken and distance covered into speed, damage and money. Speed gates add up in
 * additionalSpeed, which GetRunnerSpeed reads; the other kinds go straight to the gun's upgrade
 * calls.
 */
#include "modes/runner_gate/runner_game_controller.h"

#include <algorithm>
#include <cmath>

#include "modes/runner_gate/runner_player_controller.h"
#include "platform/core/routine.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

void RunnerGameController::Awake() {
    Singleton<RunnerGameController, GameController>::Awake();
    if (IsDuplicate()) return;
    additionalSpeed = 0;
}

void RunnerGameController::ApplyGateBuff(GateBuffType type, float amount) {
    switch (type) {
        case GateBuffType::Speed:
            additionalSpeed += amount;
            if (RunnerPlayerController* r = runner.get()) r->OnSpeedChanged();
            break;
        case GateBuffType::FireRate: UpgradeFireRate(amount); break;
        case GateBuffType::Range: UpgradeRange(amount); break;
        case GateBuffType::Capacity: UpgradeCapacity(amount); break;
    }
}

float RunnerGameController::GetRunnerSpeed() const {
    // The floor applies to the result, not to the sum: with 5 and a gate of -4 the runner does 3,
    // and a later +3 gives 4, not 6.
    return std::max(minimumRunnerSpeed, splineFollowerSpeed + additionalSpeed);
}

float RunnerGameController::GetBulletDamage() const {
    // Level 3 with 2 from gates makes 4 steps, so damage 2 at 0.25 a step.
    const float steps = static_cast<float>(capacityLevel - 1 + additionalCapacity);
    return std::max(1.f, 1.f + steps * damagePerCapacity);
}

int RunnerGameController::FieldMoney(float distance) const {
    return static_cast<int>(std::lround(std::max(0.f, distance) * fieldMoneyPerUnit));
}

void RunnerGameController::FinishRun(float distance, const rm::Vec3& position) {
    const int money = FieldMoney(distance);
    if (money > 0) CollectLevelEndMoney(money, position);
    CompleteLevelAfter(levelCompleteDelay);
}

