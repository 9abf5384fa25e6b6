#pragma once
// The merge-clicker's two buy buttons. Each prices and pays as every upgrade button does, and is
// enabled only when its action can happen as well: the add button while a home is free, the merge
// button while some level below five holds two balls. Both check again after every new ball and
// every merge.

#include "ui/upgrade_button_controller.h"

/// What both buttons share: the check after every new ball and merge, and a press that does the
/// button's action only while it can happen.
class BallUpgradeButton : public UpgradeButtonController {
public:
    void OnEnable() override;
    void EnableButton() override;
    void Upgrade() override;

protected:
    /// Whether the button's action can happen now.
    virtual bool CanAct() const = 0;
    /// The button's action, done before the upgrade is paid for.
    virtual void Act() = 0;
};

/// Buys a level-one ball.
class AddBallUpgradeButtonController : public BallUpgradeButton {
    RM_COMPONENT(AddBallUpgradeButtonController)
protected:
    bool CanAct() const override;
    void Act() override;
};

/// Merges the two oldest balls of the highest level below five that has two.
class MergeBallUpgradeButtonController : public BallUpgradeButton {
    RM_COMPONENT(MergeBallUpgradeButtonController)
protected:
    bool CanAct() const override;
    void Act() override;
};
