/*
 * Turns a press and drag into a direction no longer than 1. The press fixes a centre, later
 * pointer positions go through Follow, which measures them against that centre, and every result
 * ends in SetInput, which stores it, moves the handle and passes it to Input. Release and
 * disabling use SetInput too, so all three return to zero together.
 */
#include "platform/ui/floating_joystick.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"

namespace rm {

// centre_ and input_ are not copied, so a copy made in mid-drag starts at rest.
FloatingJoystick::FloatingJoystick(const FloatingJoystick& other)
    : Behaviour(other),
      PointerHandler(other),
      background(other.background),
      handle(other.handle),
      handleRange(other.handleRange),
      deadZone(other.deadZone),
      axes(other.axes) {}

void FloatingJoystick::Start() {
    if (RectTransform* bg = background.get()) bg->gameObject().SetActive(false);
}

void FloatingJoystick::OnDisable() {
    if (RectTransform* bg = background.get()) bg->gameObject().SetActive(false);
    // A stick disabled while held would otherwise keep its last direction.
    SetInput({0, 0});
}

float FloatingJoystick::Radius() const {
    RectTransform* bg = background.get();
    if (!bg) return 100;
    const ScreenRect r = bg->screenRect();
    // screenRect includes the scale, so the radius is in the same screen pixels as the pointer.
    // The fallback keeps Follow from dividing by zero.
    return r.width > 0 ? r.width * 0.5f : 100;
}

void FloatingJoystick::OnPointerDown(const PointerEventData& e) {
    centre_ = e.position;
    if (RectTransform* bg = background.get()) {
        const Vec3 p = bg->transform().position();
        bg->transform().SetPosition({e.position.x, e.position.y, p.z});
        bg->gameObject().SetActive(true);
    }
    Follow(e.position);
}

void FloatingJoystick::OnDrag(const PointerEventData& e) { Follow(e.position); }

void FloatingJoystick::OnPointerUp(const PointerEventData&) {
    if (RectTransform* bg = background.get()) bg->gameObject().SetActive(false);
    SetInput({0, 0});
}

void FloatingJoystick::Follow(Vec2 pointer) {
    // With a radius of 50, an offset of (60, 80) becomes (1.2, 1.6), length 2, and is cut to (0.6,
    // 0.8). The unused axis is cleared first, so it counts neither for the dead zone nor for the
    // cut.
    Vec2 v = (pointer - centre_) / Radius();
    if (axes == JoystickAxes::Horizontal) v.y = 0;
    if (axes == JoystickAxes::Vertical) v.x = 0;
    const float length = glm::length(v);
    if (length < deadZone) v = {0, 0};
    else if (length > 1) v /= length;
    SetInput(v);
}

void FloatingJoystick::SetInput(Vec2 input) {
    input_ = input;
    if (RectTransform* h = handle.get()) {
        // The handle lives in the background's units, whose half width is the radius.
        RectTransform* bg = background.get();
        // Unscaled, unlike Radius(), because anchored positions are in local units.
        const float radius = bg ? bg->size().x * 0.5f : 100;
        h->SetAnchoredPosition(input * radius * handleRange);
    }
    Input::SetJoystick(input);
}

}  // namespace rm
