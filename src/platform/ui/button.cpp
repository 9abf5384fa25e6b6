#include "platform/ui/button.h"

namespace rm {

Button::Button(const Button& other)
    : Behaviour(other),
      PointerHandler(other),
      targetGraphic(other.targetGraphic),
      colors(other.colors),
      interactable_(other.interactable_) {}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
}

bool Button::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

Color Button::CurrentTint() const {
    if (!interactable_) return colors.disabled;
    return pressed_ ? colors.pressed : colors.normal;
}

void Button::Click() {
    if (!IsInteractable()) return;
    // A listener may destroy this button (closing its panel at once); the raise survives that.
    onClick.Raise();
}

}  // namespace rm
