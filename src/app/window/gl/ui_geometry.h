#pragma once
// The triangles of a UI rectangle that is partly filled (a bar, a ring timer), in screen pixels
// with texture coordinates. Pure arithmetic, so it is tested without a display.

#include <vector>

#include "app/window/gl/draw_list.h"

namespace rm::app {

struct UiVertex {
    Vec2 position;  // pixels, origin bottom left
    Vec2 uv;        // 0..1 across the rectangle, v up
};

/// Appends to OUT the triangles covering the filled part of DRAW's rectangle (fill amount clamped
/// to [0, 1]; nothing for 0). Horizontal fills grow from the left (origin 0) or right (1),
/// vertical ones from the bottom (0) or top (1); radial ones sweep from the top (0), right (1),
/// bottom (2) or left (3) around the centre, clockwise unless told otherwise.
void AppendFilledRect(const UiDraw& draw, std::vector<UiVertex>& out);

}  // namespace rm::app
