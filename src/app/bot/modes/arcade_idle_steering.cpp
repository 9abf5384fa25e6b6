/*
 * Picks the bot's next walking goal from a snapshot of the scene, keeping no state between calls.
 * It nets the buildings' needs against the carried stack, then chooses between delivering and
 * collecting by distance.
 */
#include "app/bot/modes/arcade_idle_steering.h"

#include <algorithm>
#include <map>

namespace rm::app {
namespace {
// Squared ground distance, height ignored; enough for comparing.
float Distance2(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return d.x * d.x + d.z * d.z;
}
}  // namespace

// The result points into VIEW, so it is valid only while VIEW lives unchanged.
const Vec3* ChooseIdleTarget(const IdleView& view) {
    std::map<int, int> wanted;  // kind -> still missing beyond what is carried
    for (const IdleBuildingView& b : view.buildings)
        for (const auto& [kind, need] : b.needs) wanted[kind] += std::max(0, need);
    std::map<int, int> carried;
    for (int kind : view.carried) ++carried[kind];
    bool moreWanted = false;
    for (auto& [kind, n] : wanted) {
        // Needing 5 and carrying 2 leaves 3 to fetch; a surplus goes negative.
        n -= carried[kind];
        moreWanted = moreWanted || n > 0;
    }
    const bool full = static_cast<int>(view.carried.size()) >= view.capacity;
    const auto carriesFor = [&](const IdleBuildingView& b) {
        for (const auto& [kind, need] : b.needs)
            if (need > 0 && carried[kind] > 0) return true;
        return false;
    };
    const Vec3* best = nullptr;
    float bestD = 0;
    if (full || !moreWanted) {
        for (const IdleBuildingView& b : view.buildings) {
            if (!carriesFor(b)) continue;
            const float d = Distance2(view.player, b.position);
            if (!best || d < bestD) best = &b.position, bestD = d;
        }
        // A full stack that no building can use falls through to collecting.
        if (best || !moreWanted) return best;
    }
    for (const IdleCollectView& c : view.collects) {
        const auto it = wanted.find(c.kind);
        if (it == wanted.end() || it->second <= 0) continue;
        const float d = Distance2(view.player, c.position);
        if (!best || d < bestD) best = &c.position, bestD = d;
    }
    return best;
}

}  // namespace rm::app
