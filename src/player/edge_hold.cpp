/*
 * Tells whether the pointer is in a side's edge zone, 21.6 pixels deep on a 540-wide screen, and
 * how far one frame there carries.
 */
#include "player/edge_hold.h"

#include "platform/core/screen.h"
#include "platform/core/time.h"

bool FingerAtEdge(float pointerX, HandOverPush::Side side) {
    const float width = static_cast<float>(rm::Screen::width());
    if (width <= 0) return false;
    const float zone = width * kEdgeHoldShare;
    return side == HandOverPush::Side::Min ? pointerX <= zone : pointerX >= width - zone;
}

float EdgeHoldCarry() { return kEdgeHoldSpeed * rm::Time::unscaledDeltaTime(); }
