#pragma once
// HolderController: a slot of the merge-gate mode, on the grid or on the track. A track slot
// takes any gate while it is empty; it hides its own mesh while a gate lies on it and lights up
// under a dragged gate (green when empty, red when taken). It keeps the base texture of its
// material from its first frame, which the highlight's reset puts back.

#include "modes/merge/merge_holder.h"

class HolderController : public MergeHolder {
    RM_COMPONENT(HolderController)
public:
    void Start() override;
};
