#pragma once
// What the replay viewer draws over the game: a bar at the top saying where the replay is (frame,
// time, speed, paused, and how it ended), and a round mark where the player's finger was: solid
// while it was down, a faint ring while it was up.

#include <cstdint>
#include <string>

#include "app/window/gl/draw_list.h"
#include "platform/input/pointer_frame.h"

namespace rm::app {

struct ReplayStatus {
    int64_t frame = 0;        // frames played so far
    std::size_t frames = 0;   // in the recording
    double seconds = 0;       // real seconds of the recording played so far
    double speed = 1;
    bool paused = false;
    std::string message;      // how it ended, or where it departed; "" while it plays
};

/// "1/4x", "1/2x", "1x" ... "8x".
std::string ReplaySpeedText(double speed);

/// The bar's text: "REPLAY  frame 1234 / 3600  20.6 s  2x  PAUSED".
std::string ReplayStatusText(const ReplayStatus& status);

/// Appends the bar and the finger mark for a WIDTH x HEIGHT screen to LIST.
void AppendReplayOverlay(const ReplayStatus& status, const PointerFrame& finger, int width, int height, DrawList& list);

}  // namespace rm::app
