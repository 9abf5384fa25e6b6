#pragma once
// AddObjectButtonController: the buy button of one kind of piece (the template it is given). It
// checks itself again whenever the money changes, the grid is registered or a piece is placed.

#include "modes/merge/merge_buy_button.h"

class AddObjectButtonController : public MergeBuyButton {
    RM_COMPONENT(AddObjectButtonController)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> prefabObject;  // the piece one purchase creates

    void OnEnable() override;
    void OnDisable() override;

protected:
    const MergeArea* Area() const override;
    rm::GameObject* CreatePiece() override;
};
