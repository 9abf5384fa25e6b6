/*
 * Shared behaviour of numbered gates: a timed raise of the number, membership of a double gate
 * found through the parent, and a one-time take that the group's removal calls rely on to end.
 */
#include "shootables/buff_gate.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/physics/collider.h"
#include "shootables/double_gate_manager.h"

void BuffGate::BuffGateAmount(float cooldown, float amount) {
    // Tested before adding time: with a 0.5 cooldown and 0.25-second frames, two calls gather and
    // the third raises.
    if (gateAmountTimer >= cooldown) {
        BuffAmount += amount;
        AssignGateText();
        gateAmountTimer = 0;
    } else {
        gateAmountTimer += rm::Time::deltaTime();
    }
}

void BuffGate::JoinGroup() {
    if (rm::GameObject* parent = gameObject().parent())
        if (auto* manager = parent->GetComponent<DoubleGateManager>()) {
            doubleGateManager = manager;
            isDoubleGate = true;
        }
    startScale = transform().localScale();
}

bool BuffGate::Take() {
    if (isDeactivated) return false;
    isDeactivated = true;
    if (auto* collider = gameObject().GetComponent<rm::Collider>()) collider->SetEnabled(false);
    return true;
}

void BuffGate::LeaveGroup() {
    if (isDoubleGate)
        if (DoubleGateManager* manager = doubleGateManager.get()) manager->DeactivateGates(gameObject());
}
