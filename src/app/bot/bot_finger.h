#pragma once
// BotFinger: the bot's one finger on the screen. It only ever does what a person's finger can:
// go down somewhere, slide, lift. A slide is kept on the screen: when the finger reaches an edge
// and has further to go, it lifts and comes down again on the other side, as a thumb does.
// Samples go to the input layer, which settles them at the start of the next frame.

#include "platform/math/math.h"

namespace rm {
class InputSystem;
}

namespace rm::app {

class BotFinger {
public:
    /// Fastest slide, pixels per frame (a quick swipe of a thumb).
    static constexpr float kMaxSlide = 40.f;

    /// Slides by DX pixels this frame (at most kMaxSlide either way), putting the finger down
    /// first when it is up. A frame that puts it down does not slide: the game reads a press as
    /// the start of a drag.
    void Slide(InputSystem& input, float dx);
    /// Holds a joystick deflected by OFFSET pixels from where the finger came down (at the home
    /// point, when it was up: that frame does not deflect).
    void Stick(InputSystem& input, const Vec2& offset);
    /// Lifts the finger (nothing when it is up).
    void Lift(InputSystem& input);
    /// Presses and lifts at P over two frames; returns true on the frame it lifts.
    bool Tap(InputSystem& input, const Vec2& p);

    bool isDown() const { return down_; }
    Vec2 position() const { return position_; }

private:
    Vec2 HomePosition(float towardDx) const;
    bool down_ = false;
    bool tapping_ = false;
    Vec2 position_{0, 0};
    Vec2 stickCentre_{0, 0};
};

}  // namespace rm::app
