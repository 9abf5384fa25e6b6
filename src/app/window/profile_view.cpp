/*
 * Formats a frame-time summary and the frame's counts as rows of text, and draws such rows as one
 * dark box. ProfileLines only formats and touches no drawing; its result has the form
 * AppendProfile takes. AppendProfile joins the rows into a single text block and appends two
 * entries to the UI list, first the box and then the text. Neither keeps anything between calls.
 */
#include "app/window/profile_view.h"

#include <algorithm>
#include <cstdio>

namespace rm::app {

std::vector<std::string> ProfileLines(const FrameProfile::Summary& s, const ProfileCounts& c) {
    char line[160];
    std::vector<std::string> lines;
    std::snprintf(line, sizeof line, "%.0f fps   frame %.2f ms median, %.2f ms p99", s.fps, s.medianMs, s.p99Ms);
    lines.emplace_back(line);
    std::string phases;
    for (int i = 0; i < kFramePhaseCount; ++i) {
        std::snprintf(line, sizeof line, "%s %.2f", FramePhaseName(static_cast<FramePhase>(i)),
                      s.phaseMs[static_cast<std::size_t>(i)]);
        phases += (phases.empty() ? "" : "   ") + std::string(line);
        // The row breaks after the fifth phase and again at the last, so a shorter second row is
        // not lost. With exactly five phases both tests meet at the same i and one row is pushed.
        if (i == 4 || i == kFramePhaseCount - 1) {
            lines.push_back(phases);
            phases.clear();
        }
    }
    // Integer division drops the remainder: 9999 stays "9999", 12999 becomes "12k".
    const std::string triangles = c.triangles >= 10000 ? std::to_string(c.triangles / 1000) + "k" : std::to_string(c.triangles);
    std::snprintf(line, sizeof line, "objects %zu   draw calls %d   triangles %s   %s", c.objects, c.drawCalls,
                  triangles.c_str(), c.multisamples > 1 ? (std::to_string(c.multisamples) + "x MSAA").c_str() : "no MSAA");
    lines.emplace_back(line);
    return lines;
}

void AppendProfile(const std::vector<std::string>& lines, int width, int height, DrawList& list) {
    if (lines.empty() || width <= 0 || height <= 0) return;
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // Sized from the screen's short side, like the notice band, and kept to the bottom left,
    // clear of the HUD along the top.
    const float unit = static_cast<float>(std::min(width, height)) / 540.f;
    const float margin = 8 * unit;
    const float lineHeight = 17 * unit;
    const float boxWidth = std::min(static_cast<float>(width) - 2 * margin, 520 * unit);
    // One row per entry plus a margin above and below: four lines on a 960 x 540 screen give 4 *
    // 17 + 2 * 8 = 84 pixels.
    const float boxHeight = lineHeight * static_cast<float>(lines.size()) + 2 * margin;

    UiDraw box;
    box.kind = UiDraw::Kind::Rect;
    box.rect = {margin, margin, boxWidth, boxHeight};
    box.color = {0.05f, 0.06f, 0.08f, 0.78f};
    list.ui.push_back(box);

    list.ui.push_back(TextBlock({box.rect.x + margin, box.rect.y + margin, boxWidth - 2 * margin, boxHeight - 2 * margin},
                                {0.85f, 1.f, 0.85f, 1}, std::move(text), std::max(7, static_cast<int>(8 * unit)),
                                static_cast<int>(13 * unit)));
}

}  // namespace rm::app
