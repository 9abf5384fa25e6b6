#include "app/window/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace rm::app {

void FramePacer::Reset() {
    last_ = frameStart_ = Clock::now();
}

double FramePacer::NextStep(double maxStep) {
    const Clock::time_point now = Clock::now();
    const double step = std::chrono::duration<double>(now - last_).count();
    last_ = frameStart_ = now;
    return std::clamp(step, 0.0, maxStep);
}

FramePacer::Clock::time_point FramePacer::Deadline(Clock::time_point frameStart, int fps,
                                                   bool vsync) {
    if (fps <= 0) return frameStart;
    auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    // 1.5 ms is well above the scheduler's wake-up jitter and well below a 60 Hz refresh.
    if (vsync) period -= std::chrono::microseconds(1500);
    return frameStart + std::max(period, Clock::duration::zero());
}

void FramePacer::WaitForFrameEnd(int fps, bool vsync) {
    const Clock::time_point deadline = Deadline(frameStart_, fps, vsync);
    // Sleep most of the way, then yield: sleep_until alone overshoots by up to a millisecond.
    if (deadline - Clock::now() > std::chrono::milliseconds(2))
        std::this_thread::sleep_until(deadline - std::chrono::milliseconds(1));
    while (Clock::now() < deadline) std::this_thread::yield();
}

}  // namespace rm::app
