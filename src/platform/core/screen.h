#pragma once
// Screen: the size of the game's screen in pixels and its safe area. The front end sets them;
// headless runs keep a portrait phone screen of 540 x 960.

namespace rm {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // pixels, origin at the bottom left
    bool operator==(const ScreenRect&) const = default;
};

class Screen {
public:
    static int width();
    static int height();
    /// The part of the screen not covered by notches or rounded corners.
    static ScreenRect safeArea();
    static float dpi();
    /// Set by the front end when the window opens or resizes.
    static void SetSize(int width, int height);
    static void SetSafeArea(const ScreenRect& area);
    static void SetDpi(float dpi);
    /// Back to 540 x 960 with the whole screen safe.
    static void Reset();
};

}  // namespace rm
