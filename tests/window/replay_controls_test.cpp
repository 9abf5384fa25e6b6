// The replay viewer's clock: frames play at their recorded steps times the speed, a paused
// viewer plays only the frame a step asks for, and --from names a frame or a time of the
// recording.

#include <gtest/gtest.h>

#include <string>

#include "app/window/replay/replay_controls.h"

namespace {

using rm::app::ReplayControls;
using rm::app::SessionFrame;
using rm::app::SessionRecording;

SessionRecording TenFramesOfATenthOfASecond() {
    SessionRecording r;
    for (int i = 0; i < 10; ++i) r.frames.push_back({0.1, {}});
    return r;
}

TEST(ReplayControlsTest, FramesAreDueAtTheirStepsTimesTheSpeed) {
    const SessionRecording r = TenFramesOfATenthOfASecond();
    ReplayControls c;
    EXPECT_EQ(c.FramesDue(0.05, r.frames, 0), 0);  // half a step owed
    EXPECT_EQ(c.FramesDue(0.05, r.frames, 0), 1);  // the other half
    c.Faster();                                    // 2x
    EXPECT_EQ(c.FramesDue(0.1, r.frames, 1), 2);
    while (c.Faster()) {
    }
    EXPECT_EQ(c.speed(), 8);
    EXPECT_EQ(c.FramesDue(10, r.frames, 3), 7);  // never past the last frame
    EXPECT_EQ(c.FramesDue(10, r.frames, 10), 0);
    while (c.Slower()) {
    }
    EXPECT_EQ(c.speed(), 0.25);
    EXPECT_EQ(c.FramesDue(0.2, r.frames, 0), 0);
    EXPECT_EQ(c.FramesDue(0.2, r.frames, 0), 1);
}

TEST(ReplayControlsTest, PausedOnlyAStepPlaysAndTimeSpentPausedIsNotOwed) {
    const SessionRecording r = TenFramesOfATenthOfASecond();
    ReplayControls c;
    c.TogglePause();
    EXPECT_EQ(c.FramesDue(5, r.frames, 0), 0);
    c.StepOne();
    EXPECT_EQ(c.FramesDue(5, r.frames, 0), 1);
    EXPECT_EQ(c.FramesDue(5, r.frames, 1), 0);
    c.TogglePause();
    EXPECT_EQ(c.FramesDue(0.1, r.frames, 1), 1);
    // A stall far behind the clock plays a draw's worth, then lets the rest go.
    SessionRecording longer;
    for (int i = 0; i < 1000; ++i) longer.frames.push_back({0.01, {}});
    EXPECT_EQ(c.FramesDue(5, longer.frames, 0), ReplayControls::kMostFramesPerDraw);
    EXPECT_EQ(c.FramesDue(0, longer.frames, 32), 0);
}

TEST(ReplayControlsTest, FromNamesAFrameOrATimeOfTheRecording) {
    const SessionRecording r = TenFramesOfATenthOfASecond();
    struct Case {
        const char* text;
        int before;  // frames played unseen; -1: refused
        const char* error;
    };
    const Case cases[] = {
        {"1", 0, ""},           {"10", 9, ""},     {"0", -1, "frames 1 to 10"},
        {"11", -1, "frames 1 to 10"}, {"0s", 0, ""}, {"0.35s", 3, ""},
        {"0.95s", 9, ""},       {"1s", -1, "lasts"}, {"abc", -1, "expected a frame number"},
        {"", -1, "expected"},   {"-3", -1, "expected"}, {"1.2.3s", -1, "expected"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto before = ReplayControls::FramesBefore(c.text, r, error);
        if (c.before < 0) {
            EXPECT_FALSE(before) << c.text;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        } else {
            ASSERT_TRUE(before) << c.text << ": " << error;
            EXPECT_EQ(*before, static_cast<std::size_t>(c.before)) << c.text;
        }
    }
}

}  // namespace
