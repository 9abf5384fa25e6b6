/*
 * Normalises a font size range before storing it.
 */
#include "platform/render/font_sizing.h"

#include <algorithm>

namespace rm {

void FontSizing::SetFontSizeRange(float min, float max) {
    if (min > max) std::swap(min, max);
    // Clamping keeps the swapped order: (5, -3) is stored as 0 to 5.
    fontSizeMin_ = std::max(0.f, min);
    fontSizeMax_ = std::max(0.f, max);
}

}  // namespace rm
