#pragma once
// PointerFrame: the primary pointer as one frame sees it. Whether it went down or up this frame
// follows from comparing with the frame before, which is why a recording need hold nothing else.

#include "platform/math/math.h"

namespace rm {

struct PointerFrame {
    bool held = false;
    Vec2 position{0, 0};  // pixels, origin at the bottom left of the screen, y up
    bool operator==(const PointerFrame&) const = default;
};

}  // namespace rm
