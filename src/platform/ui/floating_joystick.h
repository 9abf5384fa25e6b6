#pragma once
// FloatingJoystick: an on-screen stick that appears where the finger lands. Its object is the
// touch area (it needs a raycast-target graphic, usually transparent); on a press the background
// moves under the finger and shows, dragging moves the handle, and the axes are the finger's
// offset from the press point over the background's radius, inside the unit circle. Releasing
// hides it and centres the axes. The axes also go to Input::joystick().

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace rm {

enum class JoystickAxes { Both, Horizontal, Vertical };

class FloatingJoystick : public Behaviour, public PointerHandler {
    RM_COMPONENT(FloatingJoystick)
public:
    FloatingJoystick() = default;
    FloatingJoystick(const FloatingJoystick& other);

    /// The ring that follows the press; its half width is the radius of full deflection.
    Ref<RectTransform> background;
    /// The knob, a child of the background.
    Ref<RectTransform> handle;
    /// How far the knob may travel, as a fraction of the radius.
    float handleRange = 1;
    /// Deflections shorter than this (0 to 1) read as none.
    float deadZone = 0;
    JoystickAxes axes = JoystickAxes::Both;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vec2 Direction() const { return input_; }

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

private:
    void Follow(Vec2 pointer);
    void SetInput(Vec2 input);
    float Radius() const;

    Vec2 centre_{0, 0};  // the press point, screen pixels
    Vec2 input_{0, 0};
};

}  // namespace rm
