#pragma once
// The desktop keyboard for the UI. Typed text goes to the focused input field as text (the
// keyboard layout already applied; the field refuses what its kind cannot take), Backspace
// deletes, Enter and Escape become the UI's Submit and Cancel keys. Held keys do not repeat
// Enter or Escape; Backspace repeats as the desktop repeats it.

#include <optional>

#include "app/common/key_input.h"

union SDL_Event;

namespace rm {
class UISystem;
}

namespace rm::app {

/// What EVENT gives the UI. False when it is not one of the keys above; true with INPUT empty
/// when it is one but gives nothing (a held Enter).
bool ReadKeys(const SDL_Event& event, std::optional<KeyInput>& input);

/// Hands EVENT to UI; false when it is not one of the keys above.
bool RouteKeys(UISystem& ui, const SDL_Event& event);

}  // namespace rm::app
