#pragma once
// PointerHandler: what a UI component implements to hear the primary pointer. The UI system
// finds the topmost raycast target under the pointer and hands the events to the handlers on the
// nearest object at or above it that has any, so a press on a button's label reaches the button.

#include "platform/math/math.h"

namespace rm {

struct PointerEventData {
    Vec2 position{0, 0};       // where the pointer is now, in screen pixels
    Vec2 pressPosition{0, 0};  // where it went down
    Vec2 delta{0, 0};          // movement since the last frame
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// A handler that is not interactable still catches the pointer (the press goes no further)
    /// but is told nothing.
    virtual bool IsInteractable() const { return true; }
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Sent to the handler that took the down, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Sent when the pointer goes up over the same object that took the down.
    virtual void OnPointerClick(const PointerEventData&) {}
    /// Every frame the pointer moves while held, to the handler that took the down.
    virtual void OnDrag(const PointerEventData&) {}
};

}  // namespace rm
