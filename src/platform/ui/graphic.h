#pragma once
// Graphic: the base of everything a canvas draws (images, texts). It carries the tint and says
// whether the element catches the pointer: only graphics with raycastTarget take part in hit
// testing, so a label over a button can let presses through to it.

#include "platform/core/behaviour.h"
#include "platform/math/math.h"

namespace rm {

class RectTransform;

class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// Shortcut for the alpha of color (fades).
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    /// The layout of this element, or null when the object has none (then it is not drawn).
    RectTransform* rectTransform() const;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace rm
