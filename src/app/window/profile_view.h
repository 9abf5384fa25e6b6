#pragma once
// ProfileView: the frame profiler's overlay (F3 in the window, ?profile=1 in the browser). A small
// dark box in the bottom left corner: frames a second, the frame time's median and 99th percentile
// over the last two seconds, the milliseconds of each phase of the frame, and what the frame
// held: objects, draw calls, triangles and the multisampling.

#include <string>
#include <vector>

#include "app/window/gl/draw_list.h"
#include "platform/core/frame_profile.h"

namespace rm::app {

/// What the overlay shows besides the profile's own times.
struct ProfileCounts {
    std::size_t objects = 0;
    int drawCalls = 0;
    long triangles = 0;
    int multisamples = 0;
};

/// The overlay's lines.
std::vector<std::string> ProfileLines(const FrameProfile::Summary& summary, const ProfileCounts& counts);

/// Appends the overlay with LINES to LIST for a WIDTH x HEIGHT screen (drawn above the UI).
void AppendProfile(const std::vector<std::string>& lines, int width, int height, DrawList& list);

}  // namespace rm::app
