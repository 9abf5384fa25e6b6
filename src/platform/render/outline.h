#pragma once
// Outline: a coloured rim drawn around the object's renderers (drag feedback on merge objects).
// A width of 0 draws nothing, which is how the game switches it off.

#include "platform/core/behaviour.h"
#include "platform/math/math.h"

namespace rm {

class Outline : public Behaviour {
    RM_COMPONENT(Outline)
public:
    enum class Mode { All, Visible, Hidden };

    Outline() = default;
    Outline(const Outline& other) = default;

    /// In pixels on screen.
    float width() const { return width_; }
    void SetWidth(float width) { width_ = width < 0 ? 0 : width; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

    /// True when the window has something to draw.
    bool IsVisible() const { return isActiveAndEnabled() && width_ > 0 && color_.a > 0; }

private:
    float width_ = 2;
    Color color_ = Color::White();
    Mode mode_ = Mode::All;
};

}  // namespace rm
