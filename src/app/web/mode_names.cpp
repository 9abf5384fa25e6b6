// The page asks the game for the modes it can play before main() runs (page.html.in), and offers
// in its menu those whose content folder was packed.
#include <emscripten.h>

#include <string>

#include "app/common/game_modes.h"

/// Every mode's name, one a line.
extern "C" EMSCRIPTEN_KEEPALIVE const char* railmag_mode_names() {
    static const std::string names = [] {
        std::string text;
        for (const rm::app::GameMode& mode : rm::app::GameModes()) text += mode.name + "\n";
        return text;
    }();
    return names.c_str();
}
