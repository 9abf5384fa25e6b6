#pragma once
// RunnerMergeAreaController: the runner-merge grid's slots and drag loop. A press on the slot of
// the equipped piece unequips it instead of lifting it; a second press lifts it.

#include "foundation/singleton.h"
#include "modes/merge/merge_area.h"
#include "platform/core/event.h"

class RunnerMergeAreaController : public Singleton<RunnerMergeAreaController, MergeArea> {
    RM_COMPONENT(RunnerMergeAreaController)
public:
    /// Raised once the slots are registered.
    inline static rm::Event<> RunnerMergeAreaControllerInstantiated;

protected:
    void OnHoldersRegistered() override;
    rm::GameObject* PressOnSlot(MergeHolder& slot) override;
};
