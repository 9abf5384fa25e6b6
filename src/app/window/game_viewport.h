#pragma once
// GameViewport: the part of the window the game draws in. The game is laid out for a portrait
// phone: in a window wider than that shape it keeps the shape, at the window's full height, in
// the middle between two black bars (world and UI alike), so a landscape desktop window shows
// the phone's picture at a readable size instead of a stretched, oversized one. A window as
// narrow as a phone or narrower is the game's screen whole.

#include <algorithm>

#include "platform/core/screen.h"

namespace rm::app {

/// What a notch, rounded corners or a home bar take from each edge of the window.
struct ScreenInsets {
    float top = 0, right = 0, bottom = 0, left = 0;
};

struct GameViewport {
    int left = 0, width = 0, height = 0;  // pixels; the game's screen is (left, 0, width, height)

    /// Width over height of the widest screen the game lays itself out for (9:16).
    static constexpr float kWidestAspect = 9.f / 16.f;

    /// The game's part of a drawable of WIDTH x HEIGHT pixels.
    static GameViewport Fit(int width, int height) {
        if (width <= 0 || height <= 0) return {0, width > 0 ? width : 0, height > 0 ? height : 0};
        const int widest = static_cast<int>(static_cast<float>(height) * kWidestAspect + 0.5f);
        if (width <= widest) return {0, width, height};
        return {(width - widest) / 2, widest, height};
    }
    bool pillarboxed(int drawableWidth) const { return width < drawableWidth; }

    /// The safe part of the game's screen, in its pixels (origin at the bottom left), for INSETS
    /// given in window points of RATIO pixels each on a drawable DRAWABLE_WIDTH wide: a bar takes
    /// the side insets of its own edge, so a pillarboxed game keeps its whole width.
    ScreenRect SafeArea(const ScreenInsets& insets, float ratio, int drawableWidth) const {
        const float x0 = std::max(0.f, insets.left * ratio - static_cast<float>(left));
        const float x1 = std::min(static_cast<float>(width),
                                  static_cast<float>(drawableWidth) - insets.right * ratio - static_cast<float>(left));
        const float y0 = std::min(static_cast<float>(height), std::max(0.f, insets.bottom * ratio));
        const float y1 = std::max(y0, static_cast<float>(height) - std::max(0.f, insets.top * ratio));
        return {x0, y0, std::max(0.f, x1 - x0), y1 - y0};
    }
};

}  // namespace rm::app
