#pragma once
// RouteKeys: the desktop keyboard for the UI. Typed text goes to the focused input field as text
// (the keyboard layout already applied; the field refuses what its kind cannot take), Backspace
// deletes, Enter and Escape become the UI's Submit and Cancel keys. Held keys do not repeat
// Enter or Escape; Backspace repeats as the desktop repeats it.

union SDL_Event;

namespace rm {
class UISystem;
}

namespace rm::app {

/// Hands EVENT to UI; false when it is not one of the keys above.
bool RouteKeys(UISystem& ui, const SDL_Event& event);

}  // namespace rm::app
