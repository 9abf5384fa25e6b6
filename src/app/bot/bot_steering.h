#pragma once
// Where the bot wants the magnet or the character to be, worked out from what lies ahead on the
// track. These are plain functions over small lists of track objects (world x and z), so the
// choices can be checked without a scene; the bot turns the answer into a drag.

#include <vector>

#include "platform/math/math.h"

class ClampVariable;
namespace rm {
class Transform;
}

namespace rm::app {

/// Something on the track, seen from above: world x (across the road) and z (along it).
struct TrackThing {
    float x = 0, z = 0;
    float value =
        0;  // gates: the number they show; magnet attractions: their weight (0 counts as 1)
};

/// The road the steered object may use: its sideways limits in world x.
struct Lane {
    float minX = -4, maxX = 4;
};

/// The world x a steered object may use: its local limits (LIMITS, when it has any) moved by its
/// parent's offset. POSITION is the object's world position, read once by the caller.
Lane LaneOf(const Transform& steered, const Vec3& position, const ClampVariable* limits);

/// The magnet's best world x: over as many uncaught pieces (and what its ray can pull: sand money
/// boxes, chained gates) just ahead as it can reach, away from the negative magnets ahead. AHEAD
/// is how far ahead (units) things still count.
float ChooseMagnetX(float magnetX, float magnetZ, const std::vector<TrackThing>& ammo,
                    const std::vector<TrackThing>& negativeMagnets, const Lane& lane,
                    float ahead = 14);

/// True when any piece lies between FROM_Z and TO_Z.
bool AnyAhead(const std::vector<TrackThing>& things, float fromZ, float toZ);

/// What the character aims at and walks through in gun control.
struct GunTargets {
    std::vector<TrackThing> gates;       // shooter gates not yet passed; value = their number
    std::vector<TrackThing> shootables;  // targets, money boxes, enemies: worth a bullet
    std::vector<TrackThing> coins;       // picked up by walking through them
};

/// The character's best world x: just before a gate row, through its best gate when that one is
/// positive, else in the widest gap between them; otherwise through the coins just ahead, in line
/// with a negative gate in RANGE (every hit raises it), with the nearest shootable in RANGE, or
/// with the best gate of the next row.
float ChooseGunX(float playerX, float playerZ, float range, const GunTargets& targets,
                 const Lane& lane);

}  // namespace rm::app
