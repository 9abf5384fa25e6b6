/*
 * Holds one process-wide screen state, which the setters write and the getters read back.
 */
#include "platform/core/screen.h"

namespace rm {

namespace {
struct ScreenState {
    int width = 540, height = 960;
    ScreenRect safe{0, 0, 540, 960};
    bool safeSet = false;  // until the front end names one, the whole screen is safe
    float dpi = 160;
};
ScreenState& ScreenNow() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() { return ScreenNow().width; }
int Screen::height() { return ScreenNow().height; }
ScreenRect Screen::safeArea() {
    const ScreenState& s = ScreenNow();
    // The fallback follows the current size: after SetSize(1080, 1920) it is 0, 0, 1080, 1920. An
    // area once set stays as given through later resizes, until replaced or Reset.
    return s.safeSet ? s.safe : ScreenRect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
float Screen::dpi() { return ScreenNow().dpi; }
void Screen::SetSize(int width, int height) {
    // Zero or negative sizes become 1, so a ratio of the two never divides by zero.
    ScreenNow().width = width > 0 ? width : 1;
    ScreenNow().height = height > 0 ? height : 1;
}
void Screen::SetSafeArea(const ScreenRect& area) {
    ScreenNow().safe = area;
    ScreenNow().safeSet = true;
}
void Screen::SetDpi(float dpi) { ScreenNow().dpi = dpi; }
void Screen::Reset() { ScreenNow() = ScreenState{}; }

}  // namespace rm
