#pragma once
// GroupedGate: a gate that can stand in a DoubleGateManager's group and be taken away when
// another gate of the group is taken. The runner mode's gates are such gates; the manager knows
// them only through this, so it needs no mode's code.

#include "platform/core/behaviour.h"

class GroupedGate : public rm::Behaviour {
public:
    /// The gate is taken; SHOULDSHOWEFFECTS is false when another gate of its group was taken.
    virtual void DeactivateGate(bool shouldShowEffects) = 0;
};
