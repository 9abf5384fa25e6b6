/*
 * Turns the phase times gathered during a frame into a finished record, a short history and
 * summary figures. EndFrame closes the frame being filled and passes it to Record, which stores
 * it, drops old ones and raises onFrame; Summarise reads only that history. The last EndPhase must
 * come before EndFrame, which takes the frame's end time from its mark.
 */
#include "platform/core/frame_profile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rm {

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
        case FramePhase::Input: return "input";
        case FramePhase::FixedSteps: return "fixed";
        case FramePhase::Update: return "update";
        case FramePhase::Routines: return "routines";
        case FramePhase::Tweens: return "tweens";
        case FramePhase::LateUpdate: return "late";
        case FramePhase::Draw: return "draw";
        case FramePhase::Swap: return "swap";
        case FramePhase::EndOfFrame: return "end";
    }
    return "?";
}

double FrameTimes::total() const {
    double sum = 0;
    for (double s : seconds) sum += s;
    return sum;
}

void FrameProfile::SetEnabled(bool enabled) {
    // Repeating the current state keeps the history and the time origin.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    history_.clear();
    current_ = FrameTimes{};
    pendingSwap_ = 0;
    started_ = mark_ = Clock::now();
}

void FrameProfile::EndFrame(int64_t frame) {
    if (!enabled_) return;
    // The swap was timed inside the drawing: it moves from one to the other.
    constexpr int draw = static_cast<int>(FramePhase::Draw), swap = static_cast<int>(FramePhase::Swap);
    // Capped at the draw time so that draw can't go negative and the total is unchanged: draw 12
    // ms with 9 ms of swap becomes 3 and 9.
    const double moved = std::min(pendingSwap_, current_.seconds[draw]);
    current_.seconds[draw] -= moved;
    current_.seconds[swap] += moved;
    pendingSwap_ = 0;
    current_.frame = frame;
    current_.wallSeconds = std::chrono::duration<double>(mark_ - started_).count();
    // Copied and cleared before Record, so an onFrame handler that switches profiling off finds no
    // half-closed frame.
    const FrameTimes done = current_;
    current_ = FrameTimes{};
    Record(done);
}

void FrameProfile::Record(const FrameTimes& frame) {
    history_.push_back(frame);
    while (history_.front().wallSeconds < frame.wallSeconds - kHistorySeconds) history_.pop_front();
    onFrame.Raise(frame);
}

FrameProfile::Summary FrameProfile::Summarise(double seconds) const {
    Summary s;
    if (history_.empty()) return s;
    const double from = history_.back().wallSeconds - seconds;
    std::vector<double> totals;
    double firstEnd = history_.back().wallSeconds;
    for (const FrameTimes& f : history_) {
        if (f.wallSeconds < from) continue;
        totals.push_back(f.total() * 1000);
        for (int i = 0; i < kFramePhaseCount; ++i) s.phaseMs[static_cast<std::size_t>(i)] += f.seconds[static_cast<std::size_t>(i)] * 1000;
        // Start of the earliest frame, not its end: three 10 ms frames back to back span 30 ms,
        // giving 100 fps.
        firstEnd = std::min(firstEnd, f.wallSeconds - f.total());
    }
    s.frames = static_cast<int>(totals.size());
    if (totals.empty()) return s;
    for (double& ms : s.phaseMs) ms /= static_cast<double>(totals.size());
    const double span = history_.back().wallSeconds - firstEnd;
    s.fps = span > 0 ? static_cast<double>(totals.size()) / span : 0;
    std::sort(totals.begin(), totals.end());
    const auto at = [&totals](double fraction) {
        // Nearest rank, counted from zero: of 120 frames, 0.99 gives ceil(118.8) - 1 = 118, the
        // second slowest.
        const std::size_t i = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(totals.size()))) - 1;
        return totals[std::min(i, totals.size() - 1)];
    };
    s.medianMs = at(0.5);
    s.p99Ms = at(0.99);
    return s;
}

}  // namespace rm
