#pragma once
// MergeAreaController: the merge-gate scene's slots and drag loop. A track slot under a dragged
// gate lights up, and takes its light off again when the gate moves on; a purchase puts a copy of
// the area's own gate template on the first free grid slot. Once the run has started nothing is
// lifted any more.

#include "foundation/singleton.h"
#include "modes/merge/merge_area.h"

class MergeAreaController : public Singleton<MergeAreaController, MergeArea> {
    RM_COMPONENT(MergeAreaController)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> objectPrefab;  // the gate a purchase creates

    /// A level-one gate on the first free grid slot; none when every grid slot is taken.
    rm::GameObject* CreateNewGate();

protected:
    rm::GameObject* PressOnSlot(MergeHolder& slot) override;
    void OnDetected(rm::GameObject* detected, rm::GameObject* previous) override;
};
