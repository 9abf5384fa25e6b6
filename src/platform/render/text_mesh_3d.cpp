/*
 * Orders the bounds before raising negatives to 0, so (5, -3) becomes 0 to 5.
 */
#include "platform/render/text_mesh_3d.h"

#include <algorithm>

namespace rm {

void TextMesh3D::SetFontSizeRange(float min, float max) {
    if (min > max) std::swap(min, max);
    fontSizeMin_ = std::max(0.f, min);
    fontSizeMax_ = std::max(0.f, max);
}

}  // namespace rm
