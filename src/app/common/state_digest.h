#pragma once
// The game's state as a replay compares it: every store value, and every live object's name,
// active flag and world transform (position, rotation, scale), hashed in order into one digest.
// Each part (a store value, an object) also has a hash of its own, which takes the object's
// transform relative to its parent: two runs that differ can then name the objects that moved
// differently, not every child they carried along. Floats are hashed by their bits: two runs
// match only when they are bit for bit the same.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rm {
class Engine;
}

namespace rm::app {

/// One part of the state and its own hash. KEY is "store NAME" for a store value, or an object's path from its
/// scene's root ("Canvas/GamePlayPanel/Coin Text"), with "#2", "#3"... after the second and later
/// of siblings that share a name.
struct StatePart {
    std::string key;
    uint64_t hash = 0;
};

struct StateSnapshot {
    std::vector<StatePart> parts;  // store values in key order, then objects, parents first
    uint64_t digest = 0;
    int storeValues = 0;
    int objects = 0;
};

/// The state of ENGINE's loaded scenes (objects kept across loads first) and of the open store.
StateSnapshot TakeStateSnapshot(Engine& engine);

/// "state digest: 0123456789abcdef (1480 objects, 21 store values)", the line both a recorded run
/// and its replay end with.
std::string DigestLine(const StateSnapshot& state);

/// A digest as 16 hex digits.
std::string FormatDigest(uint64_t digest);
/// 16 hex digits back to a digest; nullopt for anything else.
std::optional<uint64_t> ParseDigest(std::string_view text);

}  // namespace rm::app
