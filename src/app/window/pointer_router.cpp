/*
 * Passes mouse and touch events to one sink as a pressed state, a screen position and a pointer
 * number: 0 for the mouse, 1 and up for fingers. A finger gets its number when it goes down and
 * gives it up when it lifts, so Route must see both ends of a touch. Events it does not use return
 * false.
 */
#include "app/window/pointer_router.h"

#include <SDL.h>

namespace rm::app {

int PointerRouter::FingerNumber(int64_t sdlFinger, bool allocate) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == sdlFinger) return static_cast<int>(i) + 1;
    if (!allocate) return -1;
    // Freed slots are reused and none is removed, so numbers hold still: with fingers 1 and 2
    // down, lifting 1 lets the next finger be 1 while 2 stays 2.
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == -1) {
            fingers_[i] = sdlFinger;
            return static_cast<int>(i) + 1;
        }
    if (fingers_.size() >= kMaxFingers) return -1;
    fingers_.push_back(sdlFinger);
    return static_cast<int>(fingers_.size());
}

void PointerRouter::FreeFinger(int64_t sdlFinger) {
    for (int64_t& f : fingers_)
        if (f == sdlFinger) f = -1;
}

bool PointerRouter::Route(const SDL_Event& e, const PointerMapping& mapping, const Sink& sink) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse event under this id; taking it would deliver
            // the same touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
            sink(mouseHeld_,
                 mapping.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                 0);
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            sink(mouseHeld_,
                 mapping.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                 0);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type != SDL_FINGERUP;
            const int finger = FingerNumber(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) return false;  // a finger we never saw go down, or too many
            // The number has already been looked up, so the sink still gets it for the release.
            if (!down) FreeFinger(e.tfinger.fingerId);
            sink(down, mapping.FromTouch(e.tfinger.x, e.tfinger.y), finger);
            return true;
        }
        default: return false;
    }
}

}  // namespace rm::app
