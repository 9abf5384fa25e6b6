#pragma once
// ReplayControls: the replay viewer's clock and controls, apart from any window. The recording's
// frames are played at their own real steps times the speed (1/4x to 8x); paused, nothing plays
// but the one frame a step asks for.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/common/session_recording.h"

namespace rm::app {

class ReplayControls {
public:
    static constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4, 8};
    /// At most this many frames are played for one drawn frame, however far behind the clock is
    /// (a slow machine at 8x plays slower than asked rather than never drawing).
    static constexpr int kMostFramesPerDraw = 32;

    double speed() const { return kSpeeds[speedIndex_]; }
    bool paused() const { return paused_; }
    /// True when it changed (false at the fastest or slowest speed already).
    bool Faster();
    bool Slower();
    void TogglePause();
    void Pause() { paused_ = true; }
    /// Pauses, and asks for exactly one frame at the next FramesDue.
    void StepOne();

    /// How many of FRAMES, from index NEXT on, are due after REAL_SECONDS more of real time.
    int FramesDue(double realSeconds, const std::vector<SessionFrame>& frames, std::size_t next);

    /// The frame a replay starts showing for --from TEXT: a frame number ("600") or seconds of the
    /// recording's real time ("12.5s"); the frame count of RECORDING to play before it. nullopt
    /// and ERROR (what was wrong, the range) when TEXT names no frame of it.
    static std::optional<std::size_t> FramesBefore(const std::string& text, const SessionRecording& recording,
                                                   std::string& error);

private:
    int speedIndex_ = 2;
    bool paused_ = false;
    bool stepAsked_ = false;
    double budget_ = 0;  // real seconds times speed not yet played
};

}  // namespace rm::app
