#pragma once
// FrameProfile: where a frame's time goes, for whoever tunes the game. While it is on, the engine
// reads the wall clock once at the end of each phase of its frame (one read per phase) and keeps
// the last few seconds of frames; a window shows them (the profiler overlay) and a run can write
// them out (--profile FILE). While it is off the frame reads no clock at all.
//
// The phases are the frame's own: input; the fixed steps with their collision passes; Update;
// routines; tweens; LateUpdate and the cameras; drawing; the swap (a window reports how much of
// its drawing was waiting on the swap); the end of the frame (destructions, a scene load).

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>

#include "platform/core/event.h"

namespace rm {

enum class FramePhase : int { Input, FixedSteps, Update, Routines, Tweens, LateUpdate, Draw, Swap, EndOfFrame };
inline constexpr int kFramePhaseCount = 9;

/// The phase's short name, as the overlay and the CSV columns show it ("input", "fixed", ...).
const char* FramePhaseName(FramePhase phase);

/// One frame's times, in seconds.
struct FrameTimes {
    int64_t frame = 0;
    double wallSeconds = 0;  // when the frame ended, since the profile was switched on
    std::array<double, kFramePhaseCount> seconds{};
    double total() const;
};

class FrameProfile {
public:
    using Clock = std::chrono::steady_clock;

    bool enabled() const { return enabled_; }
    /// Switching on starts an empty history; switching off forgets it.
    void SetEnabled(bool enabled);

    // The engine's side: the frame begins, each phase ends, the frame ends.
    void BeginFrame() {
        if (enabled_) mark_ = Clock::now();
    }
    void EndPhase(FramePhase phase) {
        if (!enabled_) return;
        const Clock::time_point now = Clock::now();
        current_.seconds[static_cast<int>(phase)] += std::chrono::duration<double>(now - mark_).count();
        mark_ = now;
    }
    void EndFrame(int64_t frame);
    /// A window's side: SECONDS of the drawing just done were spent in the swap.
    void NoteSwap(double seconds) {
        if (enabled_) pendingSwap_ += seconds;
    }

    /// Keeps FRAME as the latest (EndFrame's last step; a test's frames of known times), forgets
    /// the frames more than a few seconds older and raises onFrame.
    void Record(const FrameTimes& frame);

    /// The frames of the last few seconds, oldest first.
    const std::deque<FrameTimes>& history() const { return history_; }
    /// Raised at the end of every frame profiled, with its times.
    Event<const FrameTimes&> onFrame;

    /// What the overlay shows over the frames of the last SECONDS of wall time.
    struct Summary {
        int frames = 0;
        double fps = 0;
        double medianMs = 0, p99Ms = 0;  // of the whole frame
        std::array<double, kFramePhaseCount> phaseMs{};  // mean per frame
    };
    Summary Summarise(double seconds = 2.0) const;

private:
    static constexpr double kHistorySeconds = 4.0;
    bool enabled_ = false;
    Clock::time_point started_{};
    Clock::time_point mark_{};
    double pendingSwap_ = 0;
    FrameTimes current_;
    std::deque<FrameTimes> history_;
};

}  // namespace rm
