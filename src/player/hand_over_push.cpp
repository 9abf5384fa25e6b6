#include "player/hand_over_push.h"

bool HandOverPush::Add(float before, float after, float limit) {
    const float outwards = side_ == Side::Min ? -1.f : 1.f;
    const float moved = (after - before) * outwards;  // > 0: towards the edge
    const float past = (after - limit) * outwards;    // > 0: beyond the edge
    if (moved < 0.f) {
        pushed_ = 0.f;  // the finger turned back: a new push must start from the edge
    } else if (past > 0.f) {
        // Only the part of this frame's drag beyond the edge counts, as it would in one frame.
        pushed_ += past;
    }
    // A finger held still at the edge keeps what it has pushed. The allowance keeps a drag of
    // exactly the margin (11 px of 55, say) from handing over on float rounding alone.
    return pushed_ > margin_ + 1e-5f;
}
