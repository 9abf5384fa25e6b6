/*
 * Runs the fill image on the bar's first child to its new value with a tween, and does nothing
 * more than activate the bar when that image is missing.
 */
#include "ui/xp_bar.h"

#include "platform/core/game_object.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"

void MoveXPBar(rm::GameObject* bar, float fillAmount) {
    if (!bar) return;
    bar->SetActive(true);
    rm::GameObject* fillObject = bar->GetChild(0);
    rm::Image* fill = fillObject ? fillObject->GetComponent<rm::Image>() : nullptr;
    if (!fill) return;
    // Going from 0.8 to 0.2, the fill runs up to 1 and then jumps to 0.2.
    if (fill->fillAmount() > fillAmount) {
        // The callback runs after the tween, when the image may be gone, so it asks the Ref again.
        rm::Ref<rm::Image> image = fill;
        rm::tween::FillAmount(*fill, 1.f, 0.4f).OnComplete([image, fillAmount] {
            if (rm::Image* i = image.get()) i->SetFillAmount(fillAmount);
        });
    } else {
        rm::tween::FillAmount(*fill, fillAmount, 0.4f);
    }
}
