#pragma once
// Where a mouse or touch position lands on the game's screen. SDL gives mouse positions in
// window units from the top left and touches as fractions of the window; the game's screen is
// its part of the drawable (GameViewport), in pixels from its bottom left (on high-DPI displays
// one unit is several pixels). A press on a bar beside the game lands off its screen.

#include "platform/math/math.h"

namespace rm::app {

struct PointerMapping {
    int windowWidth = 1, windowHeight = 1;      // window units
    int drawableWidth = 1, drawableHeight = 1;  // pixels
    int gameLeft = 0;                           // pixels of bar left of the game's screen

    /// A mouse position in window units to screen pixels.
    Vec2 FromWindow(float x, float y) const {
        const float sx = static_cast<float>(drawableWidth) /
                         static_cast<float>(windowWidth > 0 ? windowWidth : 1);
        const float sy = static_cast<float>(drawableHeight) /
                         static_cast<float>(windowHeight > 0 ? windowHeight : 1);
        return {x * sx - static_cast<float>(gameLeft), static_cast<float>(drawableHeight) - y * sy};
    }
    /// A touch position in fractions of the window (0..1 from the top left) to screen pixels.
    Vec2 FromTouch(float fx, float fy) const {
        return {fx * static_cast<float>(drawableWidth) - static_cast<float>(gameLeft),
                (1.f - fy) * static_cast<float>(drawableHeight)};
    }
};

}  // namespace rm::app
