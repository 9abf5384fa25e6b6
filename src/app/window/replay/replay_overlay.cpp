/*
 * Draws the replay's finger mark and status bar by appending entries to the UI list, working only
 * from the status and pointer it is given. AppendReplayOverlay adds one or two circles for the
 * finger, then the bar, then its text, which ReplayStatusText builds with ReplaySpeedText. Nothing
 * is kept between calls, so the overlay has to be appended again for each drawn list.
 */
#include "app/window/replay/replay_overlay.h"

#include <algorithm>
#include <cstdio>

namespace rm::app {

namespace {

UiDraw FingerCircle(Vec2 centre, float radius, Color colour) {
    UiDraw mark;
    mark.kind = UiDraw::Kind::Rect;
    mark.sprite = "circle";
    mark.rect = {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    mark.color = colour;
    return mark;
}

}  // namespace

std::string ReplaySpeedText(double speed) {
    if (speed >= 1) return std::to_string(static_cast<int>(speed)) + "x";
    // Fits the speeds ReplayControls offers: below 1, whatever is not 0.5 reads as "1/4x", and
    // above 1 a fraction would be cut off. A new speed such as 0.75 needs its own case here.
    return speed == 0.5 ? "1/2x" : "1/4x";
}

std::string ReplayStatusText(const ReplayStatus& status) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", status.seconds);
    std::string text = "REPLAY  frame " + std::to_string(status.frame) + " / " + std::to_string(status.frames) +
                       "  " + seconds + "  " + ReplaySpeedText(status.speed);
    if (status.paused) text += "  PAUSED";
    return text;
}

void AppendReplayOverlay(const ReplayStatus& status, const PointerFrame& finger, int width, int height,
                         DrawList& list) {
    if (width <= 0 || height <= 0) return;
    // Sized from the screen's short side, as the game's own notices are.
    const float unit = static_cast<float>(std::min(width, height)) / 540.f;
    const float radius = 26 * unit;
    if (finger.held) {
        list.ui.push_back(FingerCircle(finger.position, radius, {1, 1, 1, 0.55f}));
        list.ui.push_back(FingerCircle(finger.position, radius * 0.45f, {0.1f, 0.45f, 0.95f, 0.9f}));
    } else {
        list.ui.push_back(FingerCircle(finger.position, radius * 0.6f, {1, 1, 1, 0.22f}));
    }

    const float line = 30 * unit;
    // With a short side of 540 the bar is 30 + 8 = 38 pixels high, or 78 + 8 = 86 when a message
    // needs room below the status.
    const float barHeight = line * (status.message.empty() ? 1.f : 2.6f) + 8 * unit;
    UiDraw bar;
    bar.kind = UiDraw::Kind::Rect;
    // Positions count from the bottom left, so the bar starts its own height below the top edge.
    bar.rect = {0, static_cast<float>(height) - barHeight, static_cast<float>(width), barHeight};
    bar.color = {0, 0, 0, 0.6f};
    list.ui.push_back(bar);

    const float margin = 10 * unit;
    list.ui.push_back(TextBlock(
        {margin, bar.rect.y + 4 * unit, static_cast<float>(width) - 2 * margin, barHeight - 8 * unit}, {1, 1, 1, 1},
        ReplayStatusText(status) + (status.message.empty() ? "" : "\n" + status.message),
        std::max(8, static_cast<int>(10 * unit)), static_cast<int>(20 * unit)));
}

}  // namespace rm::app
