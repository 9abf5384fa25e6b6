#pragma once
// DoubleGateManager: the parent of gates standing side by side; taking one removes the others.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

class DoubleGateManager : public rm::Behaviour {
    RM_COMPONENT(DoubleGateManager)
public:
    std::vector<rm::Ref<rm::GameObject>> Gates;  // the direct children, in child order

    void Start() override;
    /// Every member but CHOSENGATE vanishes without effects and without its buff.
    void DeactivateGates(rm::GameObject& chosenGate);
};
