#pragma once
// The window's frame loop. On the desktop it is a plain loop; in the browser the page may not
// block, so each frame is one animation frame the browser asks for, and RunFrameLoop hands the
// loop to the browser and never comes back (everything main holds stays alive meanwhile).

#include <functional>

namespace rm::app {

/// Calls FRAME once a frame until it returns false.
void RunFrameLoop(std::function<bool()> frame);

/// True where the browser paces the frames: the loop must not sleep or wait for events.
constexpr bool BrowserPacesFrames() {
#if defined(__EMSCRIPTEN__)
    return true;
#else
    return false;
#endif
}

}  // namespace rm::app
