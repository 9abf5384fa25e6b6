/*
 * Turns a tween's linear progress into eased progress and maps curves to and from their names.
 * Evaluate pins both ends, then picks a formula by enum value; the three bounce curves share
 * OutBounce, flipped or squeezed into halves. EaseName and EaseFromName use the enum's numeric
 * value as an index into one table, so the enum and the table must keep the same order. Nothing
 * here holds state.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>

namespace rm {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;           // how far the back eases overshoot (about 10 %)
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3;     // one wobble per 0.3 of the tween
constexpr float kElasticInOut = 2 * kPi / 4.5f;

float OutBounce(float t) {
    // Four arcs of falling height, each a parabola: the ball lands at 1 and bounces lower.
    constexpr float n = 7.5625f, d = 2.75f;
    // n is d squared, so this arc reaches exactly 1 at t = 1 / d. The later arcs meet at 1 too: at
    // t = 2 / d the second gives 0.25 + 0.75.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

constexpr std::array<std::string_view, 25> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InExpo", "OutExpo", "InOutExpo",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
// Compares lengths only. Names in a different order from the enum would still compile and then
// stand for the wrong curves.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact for every curve, so a finished tween lands on its end value.
    if (t <= 0) return 0;
    // Some formulas miss their ends: OutExpo at 1 would give 1 - 2^-10, about 0.999.
    if (t >= 1) return 1;
    // The time left. An Out curve is its In curve turned round: 1 - In(u).
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - u * u;
        // Both halves give 0.5 at t = 0.5, so the curve has no step there.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - u * u * u * u;
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        // Dips below 0 first: at t = 0.5 it is about -0.09.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1 - ((kBack + 1) * u * u * u - kBack * u * u);
        case Ease::InOutBack: {
            const float k = kBackInOut;
            if (t < 0.5f) { const float s = 2 * t; return s * s * ((k + 1) * s - k) / 2; }
            // Runs from -1 to 0 over the second half; at -1 the result is 0.5, where the first
            // half ended.
            const float s = 2 * t - 2;
            return (s * s * ((k + 1) * s + k) + 2) / 2;
        }
        case Ease::InElastic:
            return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                       : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
        case Ease::InBounce: return 1 - OutBounce(u);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half is rescaled to a full bounce: t = 0.75 uses OutBounce(0.5).
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator; it runs as linear, the name EaseName gives
    // it.
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Linear");
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // The match is exact, case included.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace rm
