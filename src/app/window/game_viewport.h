#pragma once
// GameViewport: the part of the window the game draws in. The game is laid out for a portrait
// phone: in a window wider than that shape it keeps the shape, at the window's full height, in
// the middle between two black bars (world and UI alike), so a landscape desktop window shows
// the phone's picture at a readable size instead of a stretched, oversized one. A window as
// narrow as a phone or narrower is the game's screen whole.

namespace rm::app {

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
};

}  // namespace rm::app
