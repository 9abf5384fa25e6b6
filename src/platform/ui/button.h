#pragma once
// Button: a clickable UI element. It needs a raycast-target graphic at or below its object to
// be hit; the tint of targetGraphic shows its state.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"

namespace rm {

struct ButtonColors {
    Color normal = Color::White();
    Color pressed = {0.78f, 0.78f, 0.78f, 1};
    Color disabled = {0.78f, 0.78f, 0.78f, 0.5f};
    bool operator==(const ButtonColors&) const = default;
};

class Button : public Behaviour, public PointerHandler {
    RM_COMPONENT(Button)
public:
    Button() = default;
    /// A copy keeps the fields but none of the listeners: they belong to whoever added them.
    Button(const Button& other);

    /// Raised on a click while interactable.
    Event<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// The graphic tinted by the state; null draws no tint.
    Ref<Graphic> targetGraphic;
    ButtonColors colors;
    /// The tint for the current state (the window multiplies targetGraphic's colour by it).
    Color CurrentTint() const;
    bool isPressed() const { return pressed_; }

    /// Clicks the button as the pointer would (no-op when not interactable or not active).
    void Click();

    bool IsInteractable() const override;
    void OnPointerDown(const PointerEventData&) override { pressed_ = true; }
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    void OnPointerClick(const PointerEventData&) override { Click(); }
    void OnDisable() override { pressed_ = false; }

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace rm
