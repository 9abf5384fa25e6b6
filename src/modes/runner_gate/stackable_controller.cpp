#include "modes/runner_gate/stackable_controller.h"

#include <cmath>

#include "foundation/number_format.h"
#include "foundation/quorl_extensions.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/tween.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"

void StackableController::Start() {
    startScale = transform().localScale();
    if (!isSliderActive)
        if (rm::Transform* p = sliderParent.get()) p->gameObject().SetActive(false);
    if (!isTextActive)
        if (rm::Transform* p = textParent.get()) p->gameObject().SetActive(false);
}

void StackableController::Stack(float damageAmount) {
    // The test comes before the addition, so with a maximum of 10 a hit of 3 at count 9 gives 12,
    // and the next hit is ignored.
    if (IsFull()) return;
    currentStackCount += damageAmount;
    Bounce();
    SetSlider(maxStackCount != 0 ? currentStackCount / maxStackCount : 1.f, 0.25f, true);
    SetText(currentStackCount);
}

void StackableController::SetSlider(float fillAmount, float duration, bool shouldDeactiveWhenFull) {
    if (!isSliderActive) return;
    rm::Image* bar = slider.get();
    if (!bar) return;
    // The previous fill is killed first, so quick hits do not leave two tweens driving one bar.
    rm::Tween::Kill(*bar);
    // The callback keeps a Ref and resolves it when the tween ends, as the image may be gone by
    // then.
    rm::Ref<rm::Image> image = bar;
    rm::tween::FillAmount(*bar, fillAmount, duration).OnComplete([image, shouldDeactiveWhenFull] {
        rm::Image* i = image.get();
        // The image clamps its fill, so a count past the maximum reads as exactly full.
        if (i && shouldDeactiveWhenFull && i->fillAmount() == 1.f)
            if (rm::GameObject* parent = i->gameObject().parent()) parent->SetActive(false);
    });
}

void StackableController::SetText(float amount) {
    if (!isTextActive) return;
    // Whole numbers: a hit may add a part of one (the capacity upgrade's quarters), which the
    // bar shows; the number counts only what is filled whole.
    if (rm::TextMesh3D* t = text.get()) t->SetText(NumberFormat::Default(std::floor(amount + 1e-4f)));
}

void StackableController::Bounce() { QuorlExtensions::QX_Bounce(transform(), startScale, 0.2f, 1.1f); }
