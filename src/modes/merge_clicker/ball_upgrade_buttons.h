#pragma once
// The merge-clicker's two buy buttons. Each prices and pays as every upgrade button does, and is
// enabled only when its action can happen as well: the add button while a home is free, the merge
// button while some level below five holds two balls. Both check again after every new ball and
// every merge.

#include "ui/upgrade_button_controller.h"

/// Buys a level-one ball.
class AddBallUpgradeButtonController : public UpgradeButtonController {
    RM_COMPONENT(AddBallUpgradeButtonController)
public:
    void OnEnable() override;
    void OnDisable() override;
    void EnableButton() override;
    void Upgrade() override;
};

/// Merges the two oldest balls of the highest level below five that has two.
class MergeBallUpgradeButtonController : public UpgradeButtonController {
    RM_COMPONENT(MergeBallUpgradeButtonController)
public:
    void OnEnable() override;
    void OnDisable() override;
    void EnableButton() override;
    void Upgrade() override;
};
