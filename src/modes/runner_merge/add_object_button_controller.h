#pragma once
// AddObjectButtonController: the buy button of one kind of piece. A purchase puts a new level-1
// piece on the first free grid slot; the button is enabled only when the money covers the price
// and a grid slot is free, and a press that finds no free slot takes no money.

#include "ui/upgrade_button_controller.h"

class AddObjectButtonController : public UpgradeButtonController {
    RM_COMPONENT(AddObjectButtonController)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> prefabObject;  // the piece one purchase creates

    void OnEnable() override;
    void OnDisable() override;
    void CheckAvailability() override;
    void Upgrade() override;
};
