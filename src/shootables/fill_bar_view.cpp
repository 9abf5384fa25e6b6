/*
 * Copies an image's fill amount onto a block's local scale and position each late update,
 * measuring from the full size that Start captures.
 */
#include "shootables/fill_bar_view.h"

#include "platform/ui/image.h"

void FillBarView::Start() {
    if (rm::GameObject* f = fill.get()) {
        fullScale_ = f->transform().localScale();
        fullPosition_ = f->transform().localPosition();
    }
}

void FillBarView::LateUpdate() {
    rm::GameObject* f = fill.get();
    const rm::Image* image = source.get();
    if (!f || !image) return;
    const float amount = image->fillAmount();
    rm::Vec3 scale = fullScale_;
    rm::Vec3 position = fullPosition_;
    float& length = vertical ? scale.y : scale.x;
    float& offset = vertical ? position.y : position.x;
    // Runs before length is scaled: length 4 at 0.25 moves the centre back 1.5, so the end stays
    // at -2.
    offset -= length * (1 - amount) / 2;  // the start end stays put
    length *= amount;
    f->transform().SetLocalScale(scale);
    f->transform().SetLocalPosition(position);
}
