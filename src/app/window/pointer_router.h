#pragma once
// PointerRouter: turns SDL's mouse and touch events into pointer samples for the input layer.
// The mouse is finger 0; each touch finger gets the lowest free number from 1 while it is down.
// SDL's mouse events synthesised from touches are dropped, or every tap would arrive twice.

#include <cstdint>
#include <functional>
#include <vector>

#include "app/window/pointer_mapping.h"

union SDL_Event;

namespace rm::app {

class PointerRouter {
public:
    /// Receives one sample: held or not, where (screen pixels, bottom-left origin), which finger.
    using Sink = std::function<void(bool down, Vec2 position, int finger)>;
    static constexpr int kMaxFingers = 31;

    /// Hands EVENT's sample to SINK; false when EVENT is not a pointer event (or is dropped).
    bool Route(const SDL_Event& event, const PointerMapping& mapping, const Sink& sink);

private:
    int FingerNumber(int64_t sdlFinger, bool allocate);
    void FreeFinger(int64_t sdlFinger);

    bool mouseHeld_ = false;
    std::vector<int64_t> fingers_;  // SDL finger id of numbers 1.. (index + 1); -1 when free
};

}  // namespace rm::app
