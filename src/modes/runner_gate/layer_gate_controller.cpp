/*
 * Puts a layer in front of the plain gate that must be hit away first. While currentStepCount is
 * above 0, the text, look, hits and taking are all answered here; at 0 each falls through to the
 * plain gate's version. A hit lowers the count and refreshes the text, which in turn moves the
 * slider and picks the look.
 */
#include "modes/runner_gate/layer_gate_controller.h"

#include "foundation/quorl_extensions.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/tween.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"

void LayerGateController::Awake() {
    // Must come before the creation steps: they call the overridden AssignGateText, which reads
    // this count to choose between layer and plain gate.
    currentStepCount = layerStepCount;
    RunCreationSteps();
    if (isSliderActive)
        if (rm::Transform* parent = sliderParent.get()) parent->gameObject().SetActive(true);
}

void LayerGateController::AssignGateText() {
    // The bar is empty with all steps left and full with none. A gate without steps counts as
    // full, which also avoids dividing by zero.
    SetSlider(layerStepCount > 0 ? 1.f - currentStepCount / layerStepCount : 1.f, 0.25f, true);
    if (currentStepCount > 0) {
        if (rm::TextMesh3D* text = GateText.get()) text->SetText(kLayerText);
        AssignGateModel();
        return;
    }
    AssignPlainText();
}

void LayerGateController::AssignGateModel() {
    if (currentStepCount > 0) {
        if (rm::GameObject* m = PositiveModel.get()) m->SetActive(false);
        if (rm::GameObject* m = NegativeModel.get()) m->SetActive(false);
        if (rm::GameObject* layer = layerModel.get()) {
            layer->SetActive(true);
            if (auto* renderer = layer->GetComponent<rm::MeshRenderer>()) renderer->material().SetColor(layerMaterial);
        }
        if (rm::MeshRenderer* gradient = GradientMeshRenderer.get()) gradient->material().SetColor(layerGradientMaterial);
        return;
    }
    // Needed on the change from layer to plain gate, since the plain look knows nothing of the
    // layer's model.
    if (rm::GameObject* layer = layerModel.get()) layer->SetActive(false);
    AssignPlainModel();
}

void LayerGateController::BuffGateAmount(float /*amount*/) {
    if (currentStepCount > 0) {
        QuorlExtensions::QX_Bounce(transform(), startScale, 0.1f, 1.1f);
        currentStepCount -= 1;
        AssignGateText();
        // The hit that removes the last step ends here too, so the amount starts to grow with the
        // next one.
        return;
    }
    // Past the layer a hit is worth exactly 1, whatever amount the caller passed.
    GateController::BuffGateAmount(1.f);
}

void LayerGateController::DeactivateGate(bool shouldShowEffects) {
    if (currentStepCount > 0) {
        QuorlExtensions::QX_Print("gate layer is active so gate could not be collected");
        return;
    }
    TakeGate(shouldShowEffects);
}

void LayerGateController::SetSlider(float fillAmount, float duration, bool shouldDeactiveWhenFull) {
    rm::Transform* parent = sliderParent.get();
    if (!isSliderActive) {
        if (parent) parent->gameObject().SetActive(false);
        return;
    }
    rm::Image* bar = slider.get();
    if (!bar) return;
    // Hits can come faster than the bar fills; the old tween is stopped so that two do not drive
    // the same bar.
    rm::Tween::Kill(*bar);
    rm::Ref<rm::Image> image = bar;
    rm::Ref<rm::Transform> container = parent;
    rm::tween::FillAmount(*bar, fillAmount, duration).OnComplete([image, container, shouldDeactiveWhenFull] {
        const rm::Image* i = image.get();
        // A partly filled bar stays visible; the container is hidden only when the fill has
        // reached 1, after the last step.
        if (i && shouldDeactiveWhenFull && i->fillAmount() == 1.f)
            if (rm::Transform* c = container.get()) c->gameObject().SetActive(false);
    });
}
