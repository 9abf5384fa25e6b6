/*
 * Turns a content error into four lines of text, and paints such lines over a translucent red band
 * along the screen's top edge, added to the caller's UI list.
 */
#include "app/window/notice_view.h"

#include <algorithm>

namespace rm::app {

void AppendNotice(const std::vector<std::string>& lines, int width, int height, DrawList& list) {
    if (lines.empty() || width <= 0 || height <= 0) return;
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // Sized from the screen's short side, so that it reads the same on a phone and a desktop.
    const float unit = static_cast<float>(std::min(width, height)) / 540.f;
    const float margin = 14 * unit;
    // Each line adds 30 units to a base of 40, up to 40% of the height: four lines on a 540 x 960
    // screen take 160 pixels.
    const float bandHeight = std::min(static_cast<float>(height) * 0.4f, (40 + 30 * static_cast<float>(lines.size())) * unit);

    UiDraw band;
    band.kind = UiDraw::Kind::Rect;
    band.rect = {0, static_cast<float>(height) - bandHeight, static_cast<float>(width), bandHeight};
    band.color = {0.45f, 0.04f, 0.05f, 0.88f};
    // The band goes in before its text because the list is painted in order.
    list.ui.push_back(band);

    list.ui.push_back(TextBlock(
        {margin, band.rect.y + margin, static_cast<float>(width) - 2 * margin, bandHeight - 2 * margin}, {1, 1, 1, 1},
        std::move(text), std::max(8, static_cast<int>(10 * unit)), static_cast<int>(22 * unit)));
}

std::vector<std::string> RefusedContentNotice(const ContentError& error) {
    return {"Content refused - the game plays what it had", error.file,
            error.pointer.empty() ? std::string("/") : error.pointer, error.message};
}

}  // namespace rm::app
