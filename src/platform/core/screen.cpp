#include "platform/core/screen.h"

namespace rm {

namespace {
struct ScreenState {
    int width = 540, height = 960;
    ScreenRect safe{0, 0, 540, 960};
    bool safeSet = false;  // until the front end names one, the whole screen is safe
    float dpi = 160;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
ScreenRect Screen::safeArea() {
    const ScreenState& s = State();
    return s.safeSet ? s.safe : ScreenRect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}
float Screen::dpi() { return State().dpi; }
void Screen::SetSize(int width, int height) {
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}
void Screen::SetSafeArea(const ScreenRect& area) {
    State().safe = area;
    State().safeSet = true;
}
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace rm
