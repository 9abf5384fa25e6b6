/*
 * Holds the one flag, runStarted, that the runner and the merge area read to tell preparation from
 * run, and turns the field distance into money before completing the level.
 */
#include "modes/merge_gate/merge_gate_game_controller.h"

#include <algorithm>
#include <cmath>

#include "modes/merge/merge_preparation.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

void MergeGateGameController::Awake() {
    Singleton<MergeGateGameController, GameController>::Awake();
    // A duplicate leaves here, before it can reset the saved upgrade level or hook up the button.
    if (IsDuplicate()) return;
    runStarted = false;
    if (addGateVariable) rm::PlayerPrefs::SetInt(addGateVariable->LevelKey(), 1);
    merge_preparation::Listen(preparation_, startButton.get(), preparationControls.get(), [this] { StartRun(); },
                              [this] { return runStarted; });
}

void MergeGateGameController::StartRun() {
    if (runStarted) return;
    runStarted = true;
    if (rm::GameObject* controls = preparationControls.get()) controls->SetActive(false);
    if (rm::GameObject* cam = runCam.get()) cam->SetActive(true);
}

int MergeGateGameController::FieldMoney(float distance) const {
    // Negative distance counts as 0; 12.4 units at 1.5 each give 18.6, rounded to 19.
    return static_cast<int>(std::lround(std::max(0.f, distance) * fieldMoneyPerUnit));
}

void MergeGateGameController::FinishRun(float distance, const rm::Vec3& position) {
    const int money = FieldMoney(distance);
    if (money > 0) CollectLevelEndMoney(money, position);
    CompleteLevelAfter(levelCompleteDelay);
}

