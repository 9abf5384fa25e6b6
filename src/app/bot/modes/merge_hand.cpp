/*
 * Works as a small state machine that Busy moves on by one step per call: a drag goes first, then
 * a wait, then a pending tap. Drag and Tap only record what to do, so nothing reaches the input
 * until the next Busy call, and a new order belongs after Busy has returned false.
 */
#include "app/bot/modes/merge_hand.h"

#include "platform/camera/camera.h"
#include "platform/input/input_system.h"
#include "platform/ui/rect_transform.h"

namespace rm::app {

Vec2 ScreenPointOf(const Transform& t) {
    const Camera* cam = Camera::main();
    const Vec3 p = cam ? cam->WorldToScreenPoint(t.position()) : Vec3(0);
    return {p.x, p.y};
}

bool MergeHand::Busy(InputSystem& input) {
    if (dragging_) {
        if (frame_ == 0) input.Press(from_.x, from_.y);
        else if (frame_ <= kDragFrames) {
            // Frame 0 presses, frame 7 is halfway, frame 14 lands exactly on the target and frame
            // 15 lets go there.
            const float t = static_cast<float>(frame_) / kDragFrames;
            input.MoveTo(from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t);
        } else {
            input.Release();
            dragging_ = false;
            wait_ = kSettleFrames;
        }
        ++frame_;
        return true;
    }
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    const GameObject* button = tap_.get();
    if (!button) {
        tap_ = nullptr;
        pressed_ = false;
        return false;
    }
    // The press went out on the call before, so a tap spans two calls and then the settling wait.
    if (pressed_) {
        input.Release();
        pressed_ = false;
        tap_ = nullptr;
        wait_ = kSettleFrames;
        return true;
    }
    const RectTransform* rect = button->GetComponent<RectTransform>();
    if (!rect) {
        tap_ = nullptr;
        return false;
    }
    const ScreenRect r = rect->screenRect();
    input.Press(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    pressed_ = true;
    return true;
}

void MergeHand::Drag(const Transform& from, const Transform& to) {
    dragging_ = true;
    frame_ = 0;
    from_ = ScreenPointOf(from);
    to_ = ScreenPointOf(to);
}

void MergeHand::Tap(GameObject& button) {
    tap_ = &button;
    pressed_ = false;
}

void MergeHand::Reset(int frames) {
    dragging_ = false;
    tap_ = nullptr;
    pressed_ = false;
    wait_ = frames;
}

}  // namespace rm::app
