#pragma once
// ManipulativeGateController: a buff gate locked behind chains. Every hit lowers the lock's power
// and strips a share of the chains: into the magnet when its ray touches the gate, onto the
// ground when bullets hit the head. At power 0 the gate unlocks; later hits raise its amount, and
// running into the head applies the buff.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "shootables/gate_buff_type.h"

namespace rm {
class TextMesh3D;
}
namespace Core {
class MagnetController;
}

class ManipulativeGateController : public rm::Behaviour {
    RM_COMPONENT(ManipulativeGateController)
public:
    // Editor-set.
    float gatePower = 0;
    std::vector<rm::Ref<rm::GameObject>> gateChains;  // taken from the front
    std::vector<rm::Ref<rm::GameObject>> chainGroundPositions;
    GateBuffType gateBuffType = GateBuffType::Speed;
    float gateBuffAmount = 0;
    rm::Ref<rm::TextMesh3D> gatePowerText;
    rm::Ref<rm::TextMesh3D> gateBuffText;
    rm::Ref<rm::TextMesh3D> gateBuffAmountText;
    rm::Ref<rm::GameObject> counterObject;
    rm::Ref<rm::GameObject> gateHead;

    // Run-time.
    int removeChainCountPerHit = 0;
    bool isUnlocked = false;
    bool isDeactivated = false;

    void Start() override;

    /// The magnet's ray touched the gate: the chains fly into MAGNET.
    void ThrowNextChain(int power, Core::MagnetController& magnet);
    /// A bullet hit the head with POWER (its damage, truncated): the chains fall to the ground.
    void ThrowNextChain(int power);
    void IncrementBuffAmount(int power);
    void UnlockGate();
    /// The character or the magnet reached the head: applies the buff once, if unlocked.
    virtual void DeactivateGate(bool shouldShowEffects = true);
    rm::Routine MoveChains(std::vector<rm::Ref<rm::GameObject>> chains,
                           rm::Ref<Core::MagnetController> magnet);

private:
    /// The part of a hit both kinds share: true when the gate stayed locked, with the chains
    /// that leave in TAKEN.
    bool LowerPower(int power, std::vector<rm::Ref<rm::GameObject>>& taken);
};
