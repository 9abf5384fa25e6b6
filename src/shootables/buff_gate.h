#pragma once
// BuffGate: what every gate with a number has, the main game's shooter gates and the runner
// mode's gates alike: a buff kind and its signed amount, the raise while something stays in the
// gate, the scale it bounces back to, the double gate it may stand in, and being taken once.

#include "platform/core/ref.h"
#include "platform/math/math.h"
#include "shootables/gate_buff_type.h"
#include "shootables/grouped_gate.h"

class DoubleGateManager;

class BuffGate : public GroupedGate {
public:
    // Editor-set.
    GateBuffType currentGateBuffType = GateBuffType::Speed;
    float BuffAmount = 0;  // the gate's number, changed at run time; 0 counts as positive

    // Run-time.
    float gateAmountTimer = 0;
    bool isDeactivated = false;
    rm::Vec3 startScale{1, 1, 1};
    bool isDoubleGate = false;
    rm::Ref<DoubleGateManager> doubleGateManager;

    /// Timed raise, for calling every frame while something stays in the gate: adds AMOUNT once
    /// COOLDOWN seconds of frames have gathered.
    void BuffGateAmount(float cooldown, float amount);
    /// Shows BuffAmount, and the look of its sign.
    virtual void AssignGateText() = 0;

    float GetBuffAmount() const { return BuffAmount; }
    GateBuffType GetGateBuffType() const { return currentGateBuffType; }
    bool IsDeactivated() const { return isDeactivated; }

protected:
    /// Finds the double gate the gate stands in (its parent's DoubleGateManager, if any) and keeps
    /// the scale it has at rest.
    void JoinGroup();
    /// Marks the gate taken and turns its collider off; false when it was taken already.
    bool Take();
    /// The gate's double gate, if any, removes its other gates.
    void LeaveGroup();
};
