/*
 * Orders the two font size bounds and raises negative ones to zero.
 */
#include "platform/ui/text.h"

#include <algorithm>

namespace rm {

void Text::SetFontSizeRange(float min, float max) {
    if (min > max) std::swap(min, max);
    fontSizeMin_ = std::max(0.f, min);
    fontSizeMax_ = std::max(0.f, max);
}

}  // namespace rm
