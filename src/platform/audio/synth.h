#pragma once
// Synth: the game's short sound effects, made in code at 44100 Hz so that the game needs no
// recorded sound files. Every effect peaks at 0.8 and lasts well under two seconds.
// A VARIATION_SEED of 0 gives the effect as designed; another seed gives a repeatable copy a few
// percent higher or lower and longer or shorter (shots fired in a row should not sound identical).

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace rm {

class Synth {
public:
    /// The player's gun: a snappy falling zap over a burst of noise (about 0.16 s).
    static AudioClip Shot(uint32_t variationSeed = 0);
    /// A bullet striking a target: a low thud (about 0.22 s).
    static AudioClip Hit(uint32_t variationSeed = 0);
    /// Collecting an item: two rising notes (about 0.22 s).
    static AudioClip Pickup(uint32_t variationSeed = 0);
    /// A UI button: a very short tick (about 0.035 s).
    static AudioClip Click(uint32_t variationSeed = 0);
    /// A chain link or lock: two metallic clinks (about 0.3 s).
    static AudioClip Chain(uint32_t variationSeed = 0);
    /// The end of a level: a rising four-note fanfare (about 0.95 s).
    static AudioClip LevelEnd(uint32_t variationSeed = 0);
    /// Catching something in flight: an upward swoop (about 0.2 s).
    static AudioClip Catch(uint32_t variationSeed = 0);
    /// Running through a gate: a rising whoosh with a chime (about 0.45 s).
    static AudioClip Gate(uint32_t variationSeed = 0);
    /// Buying an upgrade: a long wobbling rise that ends in a chime (about 0.6 s).
    static AudioClip Upgrade(uint32_t variationSeed = 0);

    /// The effect called NAME ("shot", "hit", "pickup", "click", "chain", "levelend", "catch",
    /// "gate", "upgrade"; exact lower case), or nullopt for any other name.
    static std::optional<AudioClip> ByName(std::string_view name, uint32_t variationSeed = 0);
};

}  // namespace rm
