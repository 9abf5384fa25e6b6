/*
 * Gives the two buy buttons a second condition besides the price: the game controller must have
 * room for a ball, or a pair to merge. The condition is tested when a button is about to be
 * enabled and again at the press, since the row can change in between.
 */
#include "modes/merge_clicker/ball_upgrade_buttons.h"

#include "modes/merge_clicker/merge_clicker_game_controller.h"

namespace {
MergeClickerGameController* Game() { return MergeClickerGameController::instance.get(); }
}  // namespace

void BallUpgradeButton::OnEnable() {
    UpgradeButtonController::OnEnable();
    whileEnabled_.Add(MergeClickerGameController::OnUpgradeButtonPressedCompleted, [this] { CheckAvailability(); });
}

void BallUpgradeButton::EnableButton() {
    if (CanAct()) UpgradeButtonController::EnableButton();
    else DisableButton();
}

void BallUpgradeButton::Upgrade() {
    if (!CanAct()) return;  // a press that raced the row filling up, or the last pair merging
    Act();
    UpgradeButtonController::Upgrade();
}

bool AddBallUpgradeButtonController::CanAct() const { return Game() && Game()->CanAddBall(); }
// The zeros go unused: CreateBall puts a level-one ball straight on its home.
void AddBallUpgradeButtonController::Act() { Game()->CreateBall(BallLevels::one, 0, 0, 0); }

bool MergeBallUpgradeButtonController::CanAct() const { return Game() && Game()->CanMerge(); }
void MergeBallUpgradeButtonController::Act() { Game()->MergeBalls(); }
