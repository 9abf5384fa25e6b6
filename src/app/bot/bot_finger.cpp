#include "app/bot/bot_finger.h"

#include <algorithm>
#include <cmath>

#include "platform/core/screen.h"
#include "platform/input/input_system.h"

namespace rm::app {
namespace {
/// How close to the screen's side edges the finger goes.
constexpr float kEdge = 30.f;
/// The height the finger drags at, as a fraction of the screen from the bottom: well below the
/// buttons along the top.
constexpr float kDragHeight = 0.3f;
}  // namespace

Vec2 BotFinger::HomePosition(float towardDx) const {
    const float w = static_cast<float>(Screen::width());
    const float y = static_cast<float>(Screen::height()) * kDragHeight;
    // A long way to go left starts from the right, and the other way round.
    if (towardDx < -kMaxSlide) return {w - kEdge, y};
    if (towardDx > kMaxSlide) return {kEdge, y};
    return {w * 0.5f, y};
}

void BotFinger::Slide(InputSystem& input, float dx) {
    tapping_ = false;
    if (!down_) {
        position_ = HomePosition(dx);
        input.Press(position_.x, position_.y);
        down_ = true;
        return;
    }
    const float w = static_cast<float>(Screen::width());
    const float step = std::clamp(dx, -kMaxSlide, kMaxSlide);
    const float x = std::clamp(position_.x + step, kEdge, std::max(kEdge, w - kEdge));
    if (std::fabs(x - position_.x) < 0.5f && std::fabs(step) >= 0.5f) {
        // At the edge with further to go: lift, and come down on the other side next frame.
        Lift(input);
        return;
    }
    position_.x = x;
    input.MoveTo(position_.x, position_.y);
}

void BotFinger::Stick(InputSystem& input, const Vec2& offset) {
    tapping_ = false;
    if (!down_) {
        stickCentre_ = position_ = HomePosition(0);
        input.Press(position_.x, position_.y);
        down_ = true;
        return;
    }
    position_ = stickCentre_ + offset;
    input.MoveTo(position_.x, position_.y);
}

void BotFinger::Lift(InputSystem& input) {
    tapping_ = false;
    if (!down_) return;
    input.Release();
    down_ = false;
}

bool BotFinger::Tap(InputSystem& input, const Vec2& p) {
    if (tapping_ && down_) {
        Lift(input);
        return true;
    }
    if (down_) {
        Lift(input);  // a finger still down from a drag comes up first
        return false;
    }
    position_ = p;
    input.Press(p.x, p.y);
    down_ = true;
    tapping_ = true;
    return false;
}

}  // namespace rm::app
