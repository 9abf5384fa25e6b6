#pragma once
// A finger that slides sideways the way a mouse reports it: one motion sample every 30 ms, while
// the game draws frames at its own rate. Drives the magnet and character hand-over tests at any
// speed and frame rate.

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/input/input_system.h"

namespace rm::test {

struct FingerSlide {
    float pixelsPerSecond;  // signed: negative slides left
    int fps;                // frames the game draws per second
    double sampleSeconds = 0.03;
    /// Where the finger stops and stays (screen x), as at the screen's side; NaN slides on.
    float stopAt = std::nanf("");

    /// Presses at (X, Y), then slides until DONE() holds or SECONDS have passed, calling FRAME
    /// with each frame's step. Returns the seconds slid, or -1 when DONE never held.
    double Run(InputSystem& input, float x, float y, double seconds, const std::function<void(double)>& frame,
               const std::function<bool()>& done) const {
        const double step = 1.0 / fps;
        input.Press(x, y);
        frame(step);
        double t = 0;
        long samples = 0;
        while (t < seconds) {
            t += step;
            // Every sample due by now has arrived; the pointer stands at the latest one.
            const long due = static_cast<long>(std::floor(t / sampleSeconds + 1e-9));
            if (due != samples) {
                samples = due;
                float at = x + static_cast<float>(pixelsPerSecond * sampleSeconds * samples);
                if (!std::isnan(stopAt)) at = pixelsPerSecond < 0 ? std::max(at, stopAt) : std::min(at, stopAt);
                input.MoveTo(at, y);
            }
            frame(step);
            if (done()) return t;
        }
        return -1;
    }
};

}  // namespace rm::test
