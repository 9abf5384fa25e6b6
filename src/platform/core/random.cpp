/*
 * Draws 32-bit values from one shared stream, an injected source or else a Mersenne Twister, and
 * scales them to the range asked for.
 */
#include "platform/core/random.h"

#include <random>

namespace rm {

namespace {
struct RandomState {
    std::mt19937 engine{0x5eed};
    std::function<uint32_t()> source;
    uint32_t Next() { return source ? source() : static_cast<uint32_t>(engine()); }
};
RandomState& RandomStream() {
    static RandomState state;
    return state;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    RandomStream().engine.seed(seed);
    RandomStream().source = nullptr;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // With a span of 10, 2^32 % 10 is 6, so the limit is 4294967290 and the top six values are
    // drawn again.
    uint64_t r;
    do r = RandomStream().Next(); while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

// Dividing by 2^32 - 1 lets the largest draw give exactly 1.
float Random::value() { return static_cast<float>(RandomStream().Next() / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

void Random::SetSource(std::function<uint32_t()> source) { RandomStream().source = std::move(source); }

}  // namespace rm
