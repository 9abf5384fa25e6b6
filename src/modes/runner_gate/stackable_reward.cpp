#include "modes/runner_gate/stackable_reward.h"

#include "modes/runner_gate/runner_game_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

void StackableReward::Pay() {
    if (paid) return;
    paid = true;
    RunnerGameController* game = RunnerGameController::instance.get();
    if (!game) return;
    // The stackable stays where it is; only its money flies.
    game->Collect(gameObject(), moneyAmount, true, false);
}
