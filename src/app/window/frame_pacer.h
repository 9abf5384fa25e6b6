#pragma once
// FramePacer: holds the frame loop to a target rate and measures each frame's real step.
// With vsync the swap does the waiting; the pacer then stops a little short of the deadline so
// it never makes a frame miss its refresh. Without vsync (or when the driver ignores it, as
// software GL under Xvfb does) the pacer's sleep is what limits the rate.

#include <chrono>

namespace rm::app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts measuring from now.
    void Reset();
    /// Real seconds since the previous call (or Reset), capped at MAX_STEP so that a stall (a
    /// dragged window, a debugger) does not arrive as one huge step.
    double NextStep(double maxStep = 0.25);
    /// Sleeps until the frame that began at the last NextStep has lasted 1 / FPS seconds (less a
    /// margin when VSYNC). FPS <= 0 means no limit.
    void WaitForFrameEnd(int fps, bool vsync);

    /// When the current frame should end, for FPS frames per second (exposed for tests).
    static Clock::time_point Deadline(Clock::time_point frameStart, int fps, bool vsync);

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point frameStart_ = last_;
};

}  // namespace rm::app
