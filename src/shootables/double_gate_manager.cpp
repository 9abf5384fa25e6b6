#include "shootables/double_gate_manager.h"

#include "shootables/grouped_gate.h"
#include "shootables/shooter_gate_controller.h"

void DoubleGateManager::Start() {
    Gates.clear();
    for (const auto& child : gameObject().children()) Gates.emplace_back(child.get());
}

void DoubleGateManager::DeactivateGates(rm::GameObject& chosenGate) {
    for (const auto& entry : Gates) {
        rm::GameObject* gate = entry.get();
        if (!gate || gate == &chosenGate) continue;
        // Shooter gates leave without their buff: the player chose the other side.
        if (auto* shooter = gate->GetComponent<ShooterGateController>()) shooter->DismissGate();
        // The runner mode's gates vanish without effects; each calls back here, and the calls
        // end at gates already taken.
        else if (auto* grouped = gate->GetComponent<GroupedGate>()) grouped->DeactivateGate(false);
    }
}
