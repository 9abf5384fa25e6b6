/*
 * Translates SDL text and key events into UI input. ReadKeys returns whether the event belongs to
 * the UI and may do so with no input set; RouteKeys then reports it as handled but applies
 * nothing.
 */
#include "app/window/key_router.h"

#include <SDL.h>

#include "platform/ui/ui_system.h"

namespace rm::app {

bool ReadKeys(const SDL_Event& e, std::optional<KeyInput>& input) {
    input.reset();
    if (e.type == SDL_TEXTINPUT) {
        input = KeyInput{KeyInput::Kind::Text, e.text.text, UIKey::Submit};
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: input = KeyInput{KeyInput::Kind::Backspace, "", UIKey::Submit}; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Holding Enter submits once, and its repeats are still consumed. Backspace has no
            // such check, so holding it goes on deleting.
            if (!e.key.repeat) input = KeyInput{KeyInput::Kind::Key, "", UIKey::Submit};
            return true;
        case SDLK_ESCAPE:
            if (!e.key.repeat) input = KeyInput{KeyInput::Kind::Key, "", UIKey::Cancel};
            return true;
        default: return false;
    }
}

bool RouteKeys(UISystem& ui, const SDL_Event& e) {
    std::optional<KeyInput> input;
    if (!ReadKeys(e, input)) return false;
    if (input) ApplyKeyInput(ui, *input);
    return true;
}

}  // namespace rm::app
