#pragma once
// AddGateUpgradeButtonController: the merge-gate mode's buy button. A purchase puts a level-one
// gate on the first free grid slot. It checks itself when it is enabled, whenever the money
// changes and whenever a gate is placed or merged (a merge frees a slot). Its colours are the
// upgrade panel's when it lies in one; elsewhere white, and grey while disabled.

#include "modes/merge/merge_buy_button.h"

class AddGateUpgradeButtonController : public MergeBuyButton {
    RM_COMPONENT(AddGateUpgradeButtonController)
public:
    AddGateUpgradeButtonController();

    void OnEnable() override;
    void OnDisable() override;

protected:
    const MergeArea* Area() const override;
    rm::GameObject* CreatePiece() override;
};
