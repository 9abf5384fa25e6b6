#pragma once
// Tweens of what the canvas and the renderers show: an image's fill, a graphic's (image or text)
// colour and alpha, a material's colour. Image and text tweens are tied to their component: its
// destruction ends them quietly and Tween::Kill(component) stops them.

#include "platform/render/material.h"
#include "platform/tween/tween.h"

namespace rm {
class Graphic;
class Image;
}  // namespace rm

namespace rm::tween {

/// The image's fill amount to END (0..1).
Tween FillAmount(Image& image, float end, float duration);
/// The colour of an image or a text to END.
Tween ColorTo(Graphic& graphic, const Color& end, float duration);
/// The alpha of an image or a text to END.
Tween Fade(Graphic& graphic, float end, float duration);
/// The material's main colour to END. A material is an asset, not an object: tie the tween to
/// the renderer or object that shows it with SetTarget(owner), so Kill(owner) stops it and the
/// owner's destruction ends it. The tween does not keep the material alive; once nobody holds
/// it, the tween writes nothing.
Tween ColorTo(const MaterialHandle& material, const Color& end, float duration);

}  // namespace rm::tween
