#pragma once
// Image: a sprite drawn in its rectangle, tinted by its colour. A filled image shows only the
// fillAmount part of the sprite (progress bars, the zone rings): horizontally, vertically or as
// a pie.

#include <string>

#include "platform/ui/graphic.h"

namespace rm {

class Image : public Graphic {
    RM_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() = default;
    Image(const Image& other) = default;

    /// The sprite's asset name; empty draws a plain rectangle of the colour.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    /// Where the fill starts: 0 is left (horizontal), bottom (vertical) or top (radial);
    /// 1 is the opposite side.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    /// The shown part, 0 to 1. Values outside are clamped (a tween may overshoot).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace rm
