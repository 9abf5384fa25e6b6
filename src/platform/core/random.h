#pragma once
// Random: the engine's generator. Seedable for reproducible runs; tests may inject a source.

#include <cstdint>
#include <functional>

namespace rm {

class Random {
public:
    /// Reseeds the default generator (and drops an injected source).
    static void InitState(uint32_t seed);
    /// A uniform integer in [min, maxExclusive); MIN when the range is empty.
    static int Range(int min, int maxExclusive);
    /// A uniform float in [min, max].
    static float Range(float min, float max);
    /// A uniform float in [0, 1].
    static float value();
    /// Replaces the generator with SOURCE (uniform 32-bit values); an empty function restores it.
    static void SetSource(std::function<uint32_t()> source);
};

}  // namespace rm
