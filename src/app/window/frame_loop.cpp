#include "app/window/frame_loop.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace rm::app {

#if defined(__EMSCRIPTEN__)

namespace {
std::function<bool()> gFrame;

void OneBrowserFrame() {
    if (!gFrame()) emscripten_cancel_main_loop();
}
}  // namespace

void RunFrameLoop(std::function<bool()> frame) {
    gFrame = std::move(frame);
    // 0: at the browser's animation-frame rate; 1: main does not return, so its objects live on.
    emscripten_set_main_loop(OneBrowserFrame, 0, 1);
}

#else

void RunFrameLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}

#endif

}  // namespace rm::app
