#pragma once
// Input: what the game reads of the pointer, the joystick and the UI under the pointer. It asks
// the current engine's InputSystem; with none, the pointer is never held and setters do nothing.
//
// Mouse button 0 is the primary pointer (the mouse's left button, or the first finger on a touch
// screen); other buttons are never pressed. Positions are pixels from the bottom-left corner of the
// screen, y up.

#include <functional>

#include "platform/math/math.h"

namespace rm {

class InputSystem;

class Input {
public:
    /// The pointer went down this frame.
    static bool GetMouseButtonDown(int button);
    /// The pointer is held this frame.
    static bool GetMouseButton(int button);
    /// The pointer went up this frame.
    static bool GetMouseButtonUp(int button);
    /// Where the pointer is (or was last), in pixels.
    static Vec2 mousePosition();
    static int touchCount();

    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// The on-screen joystick's axes, each in [-1, 1].
    static Vec2 joystick();
    static void SetJoystick(const Vec2& axes);

    /// Whether the pointer is over a UI element, as the UI layer's hook says (false without one).
    static bool IsPointerOverUI();
    static void SetPointerOverUiHook(std::function<bool()> hook);

    /// The current engine's input system, or null.
    static InputSystem* System();
};

}  // namespace rm
