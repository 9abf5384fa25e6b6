/*
 * Checks the easing curves that map a time in 0..1 to a progress value. One suite runs over every
 * enumerator up to InOutBounce for the rules that curves share: exact ends, clamping, a loose
 * range and a name that converts back. The plain tests then pin single curves to known values,
 * check the overshoot and refuse unknown names.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tween/ease.h"

namespace rm {
namespace {

// Relies on the enumerators running from 0 without gaps and on InOutBounce being the last; an ease
// added after it would go untested.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

class EaseTest : public ::testing::TestWithParam<int> {
protected:
    Ease ease() const { return static_cast<Ease>(GetParam()); }
};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndStaysNearTheRange) {
    EXPECT_EQ(Evaluate(ease(), 0), 0.f);
    EXPECT_EQ(Evaluate(ease(), 1), 1.f);
    // Out of range times clamp to the ends: a tween that overran lands on its end value.
    EXPECT_EQ(Evaluate(ease(), -0.5f), 0.f);
    EXPECT_EQ(Evaluate(ease(), 1.5f), 1.f);
    for (int i = 1; i < 100; ++i) {
        const float v = Evaluate(ease(), i / 100.f);
        // The bounds are wider than 0..1 because the back and elastic curves pass their ends on
        // purpose.
        EXPECT_GT(v, -0.5f) << EaseName(ease()) << " at " << i;
        EXPECT_LT(v, 1.5f) << EaseName(ease()) << " at " << i;
    }
    // Continuous near both ends: no jump when a tween starts or lands.
    EXPECT_NEAR(Evaluate(ease(), 1e-4f), 0.f, 0.01f) << EaseName(ease());
    EXPECT_NEAR(Evaluate(ease(), 1 - 1e-4f), 1.f, 0.01f) << EaseName(ease());
}

TEST_P(EaseTest, NameRoundTrips) {
    EXPECT_EQ(EaseFromName(EaseName(ease())), ease());
}

// The ease's name becomes part of the test's name, so it must be unique and made of characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(All, EaseTest, ::testing::Range(0, kEaseCount),
                         [](const auto& info) { return std::string(EaseName(static_cast<Ease>(info.param))); });

struct EasePoint {
    Ease ease;
    float t;
    float value;
};

TEST(EaseValues, KnownPointsOfTheCurves) {
    // InOutQuad at 0.25 is 2 x 0.25 squared = 0.125, InSine at 0.5 is 1 - cos(45 degrees) =
    // 0.29289, and OutBounce first touches its end value at 1 / 2.75.
    const EasePoint points[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},  {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f}, {Ease::InSine, 0.5f, 0.29289f}, {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::OutBounce, 1 / 2.75f, 1.f},
    };
    for (const EasePoint& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.value, 1e-4f) << EaseName(p.ease) << " at " << p.t;
}

TEST(EaseValues, BackAndElasticOvershootTheEnd) {
    float back = 0, elastic = 0;
    for (int i = 1; i < 100; ++i) {
        back = std::max(back, Evaluate(Ease::OutBack, i / 100.f));
        elastic = std::max(elastic, Evaluate(Ease::OutElastic, i / 100.f));
    }
    EXPECT_NEAR(back, 1.1f, 0.01f);  // about 10 % past the end
    EXPECT_GT(elastic, 1.2f);
}

TEST(EaseValues, UnknownNameIsRefused) {
    // Differs from the real name only in case, so matching is case-sensitive.
    EXPECT_FALSE(EaseFromName("outquad").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace rm
