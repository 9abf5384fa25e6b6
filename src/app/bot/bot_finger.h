#pragma once
// BotFinger: the bot's one finger on the screen. It only ever does what a person's finger can:
// go down somewhere, slide, lift. A slide is kept on the screen: when the finger reaches an edge
// and has further to go, it lifts and comes down again on the other side, as a thumb does.
// Samples go to the input layer, which settles them at the start of the next frame.

#include <cstdint>
#include <deque>
#include <random>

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

    /// Plays with a person's hand from now on: slides head for a point that wanders up to WANDER
    /// pixels either way (a new wander every half second), and a stick's direction turns up to
    /// WANDER_DEGREES off; both follow what was asked DELAY frames ago. Zeros: the steady hand.
    void SetHand(float wander, float wanderDegrees, int delay, uint32_t seed);

    bool isDown() const { return down_; }
    Vec2 position() const { return position_; }

private:
    Vec2 HomePosition(float towardDx) const;
    /// DX as the hand makes it: where it was asked to go DELAY frames ago, off by the wander.
    float AsHandWould(float dx);
    Vec2 AsHandWould(const Vec2& offset);
    void Wander();

    struct Hand {
        float wander = 0, wanderDegrees = 0;
        int delay = 0;
        std::mt19937 rng;
        float offset = 0;        // -1 to 1, drawn afresh every half second
        int frames = 0;
        double travelled = 0;    // pixels the finger has slid in all, lifts not counted
        std::deque<double> aims;  // where slides were asked to end, in travelled pixels
        std::deque<Vec2> sticks;  // the stick offsets asked for
    } hand_;

    bool down_ = false;
    bool tapping_ = false;
    Vec2 position_{0, 0};
    Vec2 stickCentre_{0, 0};
};

}  // namespace rm::app
