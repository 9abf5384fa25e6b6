#pragma once
// Laying text out in a box: lines break where the text breaks them and otherwise only between
// words, never inside one; auto-sized text takes the largest size of its range at which that
// fits, and whatever still overflows (a word wider than the box, too many lines at the smallest
// size) is shrunk as a whole so the text stays inside its box. Pure arithmetic over a measure of
// the font, so it runs without a font or GL.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace rm::app {

/// The width of TEXT (one line) in ems: its width at a font size of 1.
using TextWidthFn = std::function<float(std::string_view)>;

/// Breaks TEXT into lines at most MAX_EM wide: at its newlines, else between words. A word wider
/// than MAX_EM keeps a line to itself. The blanks at a break are dropped; an empty text has no
/// lines, an empty line between two newlines stays.
std::vector<std::string> WrapWords(std::string_view text, float maxEm, const TextWidthFn& width);

struct TextFitRequest {
    Vec2 box{0, 0};  // where the text must fit; 0 or less in x: no wrapping, in y: any height
    float size = 1;  // the font size (the em) in box units, when not autoSize
    bool autoSize = false;
    float minSize = 1, maxSize = 1;  // autoSize's range, in box units
    float lineSkip = 1.2f;           // from one line to the next, in ems
};

struct TextFit {
    std::vector<std::string> lines;
    float size = 0;   // the font size the lines were broken for, in box units
    float scale = 1;  // at most 1: how much the whole text is shrunk beyond SIZE to fit the box
    Vec2 extent{0, 0};  // the lines' width and height at SIZE, before SCALE, in box units
};

/// Lays TEXT out for REQUEST, measuring with WIDTH: broken at the box's width, or, when even the
/// fewest lines that fit across overflow it and must be shrunk, at whichever wider width lets the
/// shrunk text show largest.
TextFit FitText(std::string_view text, const TextFitRequest& request, const TextWidthFn& width);

}  // namespace rm::app
