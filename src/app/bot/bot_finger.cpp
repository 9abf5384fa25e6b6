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

void BotFinger::SetHand(float wander, float wanderDegrees, int delay, uint32_t seed) {
    hand_ = Hand{};
    hand_.wander = wander;
    hand_.wanderDegrees = wanderDegrees;
    hand_.delay = std::max(0, delay);
    hand_.rng.seed(seed);
}

void BotFinger::Wander() {
    if ((hand_.wander > 0 || hand_.wanderDegrees > 0) && hand_.frames++ % 30 == 0)
        hand_.offset = static_cast<float>(hand_.rng() % 2001u) / 1000.f - 1.f;
}

float BotFinger::AsHandWould(float dx) {
    if (hand_.wander <= 0 && hand_.delay == 0) return dx;
    Wander();
    // The mode's bot asks for the whole way to its target each frame; adding the wander to each
    // ask settles the finger that far off the target, and asking as of DELAY frames ago is the
    // player's reaction.
    hand_.aims.push_back(hand_.travelled + dx + hand_.wander * hand_.offset);
    while (hand_.aims.size() > static_cast<std::size_t>(hand_.delay) + 1) hand_.aims.pop_front();
    return static_cast<float>(hand_.aims.front() - hand_.travelled);
}

Vec2 BotFinger::AsHandWould(const Vec2& offset) {
    if (hand_.wanderDegrees <= 0 && hand_.delay == 0) return offset;
    Wander();
    hand_.sticks.push_back(offset);
    while (hand_.sticks.size() > static_cast<std::size_t>(hand_.delay) + 1) hand_.sticks.pop_front();
    const Vec2 asked = hand_.sticks.front();
    const float turn = hand_.wanderDegrees * hand_.offset * 3.14159265f / 180.f;
    const float c = std::cos(turn), s = std::sin(turn);
    return {asked.x * c - asked.y * s, asked.x * s + asked.y * c};
}

void BotFinger::Slide(InputSystem& input, float dx) {
    tapping_ = false;
    dx = AsHandWould(dx);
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
    hand_.travelled += x - position_.x;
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
    position_ = stickCentre_ + AsHandWould(offset);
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
