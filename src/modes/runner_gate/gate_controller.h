#pragma once
// GateController: a runner gate across the track. It carries a signed amount and a buff kind,
// shows them as two lines on the gate (the signed number over the buff name), switches between
// its positive and negative look by the sign, can grow its amount with the stored level, is
// raised by hits, and shrinks away when taken. It applies nothing itself: whoever takes it reads
// GetBuffAmount and GetGateBuffType. Gates under a DoubleGateManager form a group of which only
// one can be taken.
//
// NormalGateController is the plain gate; LayerGateController (layer_gate_controller.h) must be
// hit a number of times before it behaves as one.

#include "platform/core/game_object.h"
#include "platform/math/math.h"
#include "shootables/buff_gate.h"

namespace rm {
class MeshRenderer;
class TextMesh3D;
}  // namespace rm

class GateController : public BuffGate {
public:
    // Editor-set (the buff and its amount are BuffGate's). The four "materials" are the colours
    // the looks are tinted with.
    bool shouldIncreaseAmountPerLevel = false;
    int numOfIncreasePerLevel = 4;
    float increasePerLevelMultiplier = 1;
    rm::Ref<rm::TextMesh3D> GateText;
    rm::Color GatePositiveMaterial{0.2f, 0.75f, 0.35f, 1};
    rm::Color GateNegativeMaterial{0.88f, 0.25f, 0.25f, 1};
    rm::Color GatePositiveGradientMaterial{0.45f, 0.9f, 0.55f, 0.6f};
    rm::Color GateNegativeGradientMaterial{0.95f, 0.5f, 0.5f, 0.6f};
    rm::Ref<rm::GameObject> PositiveModel;
    rm::Ref<rm::GameObject> NegativeModel;
    rm::Ref<rm::MeshRenderer> GradientMeshRenderer;
    rm::Ref<rm::GameObject> GateParticle;  // a template

    void Awake() override;

    using BuffGate::BuffGateAmount;
    /// A hit: the gate bounces and its amount grows by AMOUNT.
    virtual void BuffGateAmount(float amount);
    virtual void AssignGateModel();
    void AssignGateText() override;
    /// The gate is taken: it shrinks away; with SHOULDSHOWEFFECTS its effect and a vibration.
    void DeactivateGate(bool shouldShowEffects) override;

    /// The two lines a plain gate shows for AMOUNT and TYPE: "+5\nFire Rate", "-3\nSpeed".
    static std::string PlainText(float amount, GateBuffType type);

protected:
    /// The creation steps every gate runs (a layered gate runs them after counting its layers).
    void RunCreationSteps();
    /// The plain text and look.
    void AssignPlainText();
    void AssignPlainModel();
    /// The plain taking; a layered gate refuses it while layers are left.
    void TakeGate(bool shouldShowEffects);
};

class NormalGateController : public GateController {
    RM_COMPONENT(NormalGateController)
};
