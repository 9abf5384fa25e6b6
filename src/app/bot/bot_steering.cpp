#include "app/bot/bot_steering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/variable_assets.h"
#include "platform/core/transform.h"

namespace rm::app {

Lane LaneOf(const Transform& steered, const Vec3& position, const ClampVariable* limits) {
    if (!limits) return {};
    const float toWorld = position.x - steered.localPosition().x;
    return {limits->MinValue + toWorld, limits->MaxValue + toWorld};
}
namespace {

/// Candidate positions are tried this far apart across the lane.
constexpr float kStep = 0.25f;
/// Half the width the magnet sweeps, plus a piece's own size.
constexpr float kMagnetReach = 1.2f;
/// A negative magnet takes pieces within this much of its middle (its width and the magnet's).
constexpr float kNegativeReach = 3.0f;
/// A character further than this from a gate's middle walks past it (half a gate and a body).
constexpr float kGateClearance = 2.2f;
/// Within this distance of a gate row the character commits to the gate it will walk through.
constexpr float kCommitDistance = 3.5f;
/// Coins closer than this along the track are worth a detour.
constexpr float kCoinReach = 6.f;
/// Gates this close along the track form one row.
constexpr float kRowDepth = 1.0f;

template <class Score>
float BestX(const Lane& lane, float current, Score score) {
    float best = current, bestScore = -std::numeric_limits<float>::infinity();
    for (float x = lane.minX; x <= lane.maxX + 1e-4f; x += kStep) {
        // Staying put wins a tie: a person does not move without a reason.
        const float s = score(x) - 0.01f * std::fabs(x - current);
        if (s > bestScore) {
            bestScore = s;
            best = x;
        }
    }
    return best;
}

}  // namespace

float ChooseMagnetX(float magnetX, float magnetZ, const std::vector<TrackThing>& ammo,
                    const std::vector<TrackThing>& negativeMagnets, const Lane& lane, float ahead) {
    // Only what is just ahead counts; each piece's weight falls with its distance.
    std::vector<TrackThing> near;
    for (const TrackThing& a : ammo) {
        const float dz = a.z - magnetZ;
        if (dz >= -0.3f && dz <= ahead)
            near.push_back(
                {a.x, a.z, (a.value > 0 ? a.value : 1.f) / (1.f + 0.15f * std::max(dz, 0.f))});
    }
    // So do only the negative magnets about to be passed.
    std::vector<TrackThing> nearNegatives;
    for (const TrackThing& n : negativeMagnets) {
        const float dz = n.z - magnetZ;
        if (!(dz < -1.5f || dz > 8.f)) nearNegatives.push_back(n);
    }
    const auto score = [&](float x) {
        float s = 0;
        // A piece under the middle counts a little more than one at the edge of the sweep, so the
        // magnet centres on what it can catch rather than just reaching it.
        for (const TrackThing& a : near)
            if (const float off = std::fabs(a.x - x); off <= kMagnetReach)
                s += a.value * (1.f - 0.2f * off / kMagnetReach);
        for (const TrackThing& n : nearNegatives) {
            const float miss = kNegativeReach - std::fabs(n.x - x);
            if (miss > 0) s -= 100.f * (1.f + miss);
        }
        return s;
    };
    return BestX(lane, std::clamp(magnetX, lane.minX, lane.maxX), score);
}

bool AnyAhead(const std::vector<TrackThing>& things, float fromZ, float toZ) {
    return std::any_of(things.begin(), things.end(),
                       [&](const TrackThing& t) { return t.z >= fromZ && t.z <= toZ; });
}

float ChooseGunX(float playerX, float playerZ, float range, const GunTargets& targets,
                 const Lane& lane) {
    const float current = std::clamp(playerX, lane.minX, lane.maxX);

    // The next row of gates: the nearest one ahead and every gate level with it.
    float rowZ = std::numeric_limits<float>::infinity();
    for (const TrackThing& g : targets.gates)
        if (g.z > playerZ - 0.5f) rowZ = std::min(rowZ, g.z);
    std::vector<TrackThing> row;
    for (const TrackThing& g : targets.gates)
        if (std::fabs(g.z - rowZ) <= kRowDepth) row.push_back(g);
    const TrackThing* bestGate = nullptr;
    for (const TrackThing& g : row)
        if (!bestGate || g.value > bestGate->value ||
            (g.value == bestGate->value &&
             std::fabs(g.x - current) < std::fabs(bestGate->x - current)))
            bestGate = &g;

    if (bestGate && rowZ - playerZ < kCommitDistance) {
        if (bestGate->value >= 0) return std::clamp(bestGate->x, lane.minX, lane.maxX);
        // Every gate of the row takes something away: walk where none is.
        return BestX(lane, current, [&](float x) {
            float nearest = std::numeric_limits<float>::infinity();
            for (const TrackThing& g : row) nearest = std::min(nearest, std::fabs(g.x - x));
            return std::min(nearest, kGateClearance + 1.f);
        });
    }

    // Coins just ahead are picked up by walking through them.
    const TrackThing* coin = nullptr;
    for (const TrackThing& c : targets.coins) {
        const float dz = c.z - playerZ;
        if (dz < 0.3f || dz > kCoinReach || c.z > rowZ - kCommitDistance) continue;
        if (!coin || c.z < coin->z) coin = &c;
    }
    if (coin) return std::clamp(coin->x, lane.minX, lane.maxX);

    // A gate still negative in reach is worth the bullets first: every hit raises it.
    if (bestGate && bestGate->value < 0 && rowZ - playerZ <= range)
        return std::clamp(bestGate->x, lane.minX, lane.maxX);

    const TrackThing* nearest = nullptr;
    for (const TrackThing& s : targets.shootables) {
        const float dz = s.z - playerZ;
        if (dz < 0.5f || dz > range || s.z > rowZ) continue;
        if (!nearest || s.z < nearest->z) nearest = &s;
    }
    if (nearest) return std::clamp(nearest->x, lane.minX, lane.maxX);
    if (bestGate && rowZ - playerZ <= range + 10.f)
        return std::clamp(bestGate->x, lane.minX, lane.maxX);
    return current;
}

}  // namespace rm::app
