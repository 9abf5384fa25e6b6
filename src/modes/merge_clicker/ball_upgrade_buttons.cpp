#include "modes/merge_clicker/ball_upgrade_buttons.h"

#include "modes/merge_clicker/merge_clicker_game_controller.h"

namespace {
MergeClickerGameController* Game() { return MergeClickerGameController::instance.get(); }
bool CanAdd() { return Game() && Game()->CanAddBall(); }
bool CanMerge() { return Game() && Game()->CanMerge(); }
}  // namespace

void AddBallUpgradeButtonController::OnEnable() {
    UpgradeButtonController::OnEnable();
    whileEnabled_.Add(MergeClickerGameController::OnUpgradeButtonPressedCompleted, [this] { CheckAvailability(); });
}

void AddBallUpgradeButtonController::OnDisable() {
    UpgradeButtonController::OnDisable();
}

void AddBallUpgradeButtonController::EnableButton() {
    if (CanAdd()) UpgradeButtonController::EnableButton();
    else DisableButton();
}

void AddBallUpgradeButtonController::Upgrade() {
    if (!CanAdd()) return;  // a press that raced the row filling up
    Game()->CreateBall(BallLevels::one, 0, 0, 0);
    UpgradeButtonController::Upgrade();
}

void MergeBallUpgradeButtonController::OnEnable() {
    UpgradeButtonController::OnEnable();
    whileEnabled_.Add(MergeClickerGameController::OnUpgradeButtonPressedCompleted, [this] { CheckAvailability(); });
}

void MergeBallUpgradeButtonController::OnDisable() {
    UpgradeButtonController::OnDisable();
}

void MergeBallUpgradeButtonController::EnableButton() {
    if (CanMerge()) UpgradeButtonController::EnableButton();
    else DisableButton();
}

void MergeBallUpgradeButtonController::Upgrade() {
    if (!CanMerge()) return;
    Game()->MergeBalls();
    UpgradeButtonController::Upgrade();
}
