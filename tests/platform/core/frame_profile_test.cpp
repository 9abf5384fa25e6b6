// The engine's frame profile: one set of phase times a frame while it is on, none while it is
// off, the swap taken out of the drawing, and a summary the overlay can show.

#include "platform/core/frame_profile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/engine_fixture.h"

namespace rm {
namespace {

class FrameProfileTest : public test::EngineTest {};

TEST_F(FrameProfileTest, KeepsEachFrameWhileOnAndNothingWhileOff) {
    FrameProfile& profile = engine.profile();
    int raised = 0;
    profile.onFrame.Add(this, [&raised](const FrameTimes&) { ++raised; });
    Frames(3);
    EXPECT_TRUE(profile.history().empty());
    EXPECT_EQ(raised, 0);

    profile.SetEnabled(true);
    Frames(10);
    ASSERT_EQ(profile.history().size(), 10u);
    EXPECT_EQ(raised, 10);
    for (std::size_t i = 0; i < 10; ++i) {
        const FrameTimes& f = profile.history()[i];
        EXPECT_EQ(f.frame, 4 + static_cast<int64_t>(i));
        for (double s : f.seconds) EXPECT_GE(s, 0);
        EXPECT_GT(f.total(), 0);
        if (i > 0) {
            EXPECT_GE(f.wallSeconds, profile.history()[i - 1].wallSeconds);
        }
    }
    const FrameProfile::Summary s = profile.Summarise(2.0);
    EXPECT_EQ(s.frames, 10);
    EXPECT_GT(s.fps, 0);
    EXPECT_LE(s.medianMs, s.p99Ms);
    double phases = 0;
    for (double ms : s.phaseMs) phases += ms;
    EXPECT_GT(phases, 0);

    profile.SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(profile.history().empty());
    EXPECT_EQ(raised, 10);
    profile.onFrame.Remove(this);
}

TEST_F(FrameProfileTest, TheSwapComesOutOfTheDrawing) {
    FrameProfile& profile = engine.profile();
    profile.SetEnabled(true);
    // More swap than the (empty) headless drawing took: only what the drawing had can move.
    profile.NoteSwap(10.0);
    Frame();
    const FrameTimes& f = profile.history().back();
    EXPECT_EQ(f.seconds[static_cast<int>(FramePhase::Draw)], 0);
    EXPECT_LT(f.seconds[static_cast<int>(FramePhase::Swap)], 1.0);
    Frame();
    EXPECT_EQ(profile.history().back().seconds[static_cast<int>(FramePhase::Swap)], 0) << "a note lasts one frame";
}

TEST(FramePhaseNames, NameEveryPhaseOnce) {
    std::set<std::string> names;
    for (int i = 0; i < kFramePhaseCount; ++i) names.insert(FramePhaseName(static_cast<FramePhase>(i)));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kFramePhaseCount));
    EXPECT_EQ(names.count("?"), 0u);
}

}  // namespace
}  // namespace rm
