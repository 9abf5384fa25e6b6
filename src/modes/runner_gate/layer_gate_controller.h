#pragma once
// LayerGateController: a runner gate hidden under layers. Each hit removes a layer (the gate
// shows "??" over "?????" and its layer look, and a slider fills as the layers go); while layers
// are left it cannot be taken. With no layer left it is a plain gate whose every hit adds 1.

#include "modes/runner_gate/gate_controller.h"

namespace rm {
class Image;
class Transform;
}  // namespace rm

class LayerGateController : public GateController {
    RM_COMPONENT(LayerGateController)
public:
    /// What the gate shows while layers are left.
    static constexpr const char* kLayerText = "??\n?????";

    // Editor-set.
    rm::Color layerMaterial{0.55f, 0.45f, 0.9f, 1};
    rm::Color layerGradientMaterial{0.7f, 0.6f, 1.f, 0.6f};
    rm::Ref<rm::GameObject> layerModel;
    float layerStepCount = 1;
    bool isSliderActive = false;
    rm::Ref<rm::Transform> sliderParent;
    rm::Ref<rm::Image> slider;

    // Run-time.
    float currentStepCount = 0;

    void Awake() override;

    using GateController::BuffGateAmount;
    /// A hit: removes a layer while any is left (AMOUNT unused), else adds exactly 1.
    void BuffGateAmount(float amount) override;
    void AssignGateModel() override;
    void AssignGateText() override;
    /// Refused with a log line while layers are left.
    void DeactivateGate(bool shouldShowEffects) override;

    /// Tweens the slider's fill to FILLAMOUNT over DURATION seconds; when it ends full and
    /// SHOULDDEACTIVEWHENFULL, the slider hides. Without an active slider it only hides it.
    void SetSlider(float fillAmount, float duration, bool shouldDeactiveWhenFull);
};
