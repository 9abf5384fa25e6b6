#include "app/window/render_scale.h"

#include <gtest/gtest.h>

namespace rm::app {
namespace {

constexpr double kFrame = 1.0 / 60;

/// Feeds SECONDS of frames of FRAME_SECONDS each; returns how often the scale changed.
int Play(RenderScale& scale, double seconds, double frameSeconds) {
    int changes = 0;
    for (double t = 0; t < seconds; t += frameSeconds) changes += scale.AddFrame(frameSeconds) ? 1 : 0;
    return changes;
}

TEST(RenderScale, StartsAtTheFirstCapOrTheDevicesOwnRatioWhicheverIsLess) {
    for (const auto& [device, expected] : {std::pair{3.f, 2.f}, {2.f, 2.f}, {1.5f, 1.5f}, {1.f, 1.f}, {0.f, 1.f}})
        EXPECT_FLOAT_EQ(RenderScale(device, kFrame).scale(), expected) << device;
}

TEST(RenderScale, SlowFramesStepItDownEachSecondToOnePixelAPointAndNoLower) {
    RenderScale scale(3, kFrame);
    EXPECT_EQ(Play(scale, 0.9, 0.04), 0);  // not yet a second
    EXPECT_EQ(Play(scale, 0.2, 0.04), 1);
    EXPECT_FLOAT_EQ(scale.scale(), 1.5f);
    Play(scale, 1.05, 0.04);
    EXPECT_FLOAT_EQ(scale.scale(), 1.f);
    EXPECT_EQ(Play(scale, 5, 0.1), 0);
    EXPECT_FLOAT_EQ(scale.scale(), 1.f);
}

TEST(RenderScale, FullRateFramesStepItUpToTheDevicesRatio) {
    RenderScale scale(3, kFrame);
    Play(scale, 2.1, 0.04);
    ASSERT_FLOAT_EQ(scale.scale(), 1.f);
    Play(scale, RenderScale::kFirstHeadroomSeconds + 1.2, kFrame);  // the first second still holds slow frames
    EXPECT_FLOAT_EQ(scale.scale(), 1.5f);
    Play(scale, 4 * RenderScale::kFirstHeadroomSeconds, kFrame);
    EXPECT_FLOAT_EQ(scale.scale(), 3.f);
    Play(scale, 10, kFrame);  // never past the device
    EXPECT_FLOAT_EQ(scale.scale(), 3.f);
}

TEST(RenderScale, AStepUpThatFailsWaitsTwiceAsLongBeforeTheNextTry) {
    // A device that keeps the full rate at 1.5 but not at 2: 1.5, a try at 2, back to 1.5; the
    // next try comes after twice the spell.
    RenderScale scale(3, kFrame);
    auto frameAt = [](float s) { return s > 1.75f ? 0.03 : kFrame; };
    double t = 0, lastTry = 0, gap = 0, firstGap = 0;
    float last = scale.scale();
    for (; t < 40; t += frameAt(scale.scale())) {
        scale.AddFrame(frameAt(scale.scale()));
        if (scale.scale() > last) {
            if (lastTry > 0) {
                gap = t - lastTry;
                if (firstGap == 0) firstGap = gap;
            }
            lastTry = t;
        }
        last = scale.scale();
    }
    EXPECT_GT(firstGap, 0);
    EXPECT_GT(gap, 1.7 * firstGap);  // each gap is the spell plus the failed second
    EXPECT_LE(scale.scale(), 2.f);
}

TEST(RenderScale, AHiddenTabsLongPauseIsNotASlowFrame) {
    RenderScale scale(3, kFrame);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(scale.AddFrame(5.0));
    EXPECT_FALSE(scale.AddFrame(0));
    EXPECT_FALSE(scale.AddFrame(-1));
    EXPECT_FLOAT_EQ(scale.scale(), 2.f);
}

}  // namespace
}  // namespace rm::app
