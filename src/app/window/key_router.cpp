#include "app/window/key_router.h"

#include <SDL.h>

#include "platform/ui/ui_system.h"

namespace rm::app {

bool RouteKeys(UISystem& ui, const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) {
        ui.TypeText(e.text.text);
        return true;
    }
    if (e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: ui.Backspace(); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!e.key.repeat) ui.PressKey(UIKey::Submit);
            return true;
        case SDLK_ESCAPE:
            if (!e.key.repeat) ui.PressKey(UIKey::Cancel);
            return true;
        default: return false;
    }
}

}  // namespace rm::app
