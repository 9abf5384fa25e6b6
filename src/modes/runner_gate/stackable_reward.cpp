/*
 * Pays out a stackable's money through the game controller, by one of two routes that share the
 * paid flag: Pay gives the full amount, while Update watches for the runner to pass and pays for
 * the fill reached.
 */
#include "modes/runner_gate/stackable_reward.h"

#include <algorithm>
#include <cmath>

#include "modes/runner_gate/runner_game_controller.h"
#include "modes/runner_gate/runner_player_controller.h"
#include "modes/runner_gate/stackable_controller.h"

void StackableReward::Update() {
    if (paid) return;
    const RunnerGameController* game = RunnerGameController::instance.get();
    const RunnerPlayerController* runner = game ? game->runner.get() : nullptr;
    if (!runner || runner->transform().position().z < transform().position().z + kPassedBy) return;
    const StackableController* stackable = GetComponent<StackableController>();
    if (!stackable) return;
    // Set even when the part comes to zero, so a stackable passed empty is settled too.
    paid = true;
    PayCoins(static_cast<float>(PartFor(stackable->currentStackCount, stackable->maxStackCount)));
}

void StackableReward::Pay() {
    if (paid) return;
    paid = true;
    PayCoins(moneyAmount);
}

int StackableReward::PartFor(float fill, float maximum) const {
    if (maximum <= 0 || fill >= maximum) return static_cast<int>(std::floor(moneyAmount));
    const float part = moneyAmount * std::max(fill, 0.f) / maximum;
    // The small addition keeps a product that float rounding leaves just under a whole number from
    // losing a coin.
    return static_cast<int>(std::floor(part + 1e-4f));
}

void StackableReward::PayCoins(float amount) {
    RunnerGameController* game = RunnerGameController::instance.get();
    if (!game || amount <= 0) return;
    // The stackable stays where it is; only its money flies.
    game->Collect(gameObject(), amount, true, false);
}
