// The engine's frame profile: one set of phase times a frame while it is on, none while it is
// off, the swap taken out of the drawing, and a summary the overlay can show.

#include "platform/core/frame_profile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace rm {
namespace {

class FrameProfileTest : public test::EngineTest {};

TEST_F(FrameProfileTest, KeepsEachFrameWhileOnAndNothingWhileOff) {
    FrameProfile& profile = engine.profile();
    int raised = 0;
    const Subscription counting = profile.onFrame.Subscribe([&raised](const FrameTimes&) { ++raised; });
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

// A frame that ended at END seconds and spent MS in its Update.
FrameTimes ProfiledFrame(int64_t number, double end, double ms) {
    FrameTimes f;
    f.frame = number;
    f.wallSeconds = end;
    f.seconds[static_cast<int>(FramePhase::Update)] = ms / 1000;
    return f;
}

TEST(FrameProfileSummary, PercentilesOfTheLastTwoSeconds) {
    struct Case {
        const char* what;
        std::vector<double> ms;  // one frame each, 1/64 s apart: two seconds are 128 frames exactly
        double startAt;          // when the first frame ends
        int frames;
        double median, p99;
    };
    std::vector<double> oneToHundred;
    for (int i = 100; i >= 1; --i) oneToHundred.push_back(i);  // slowest first: the order is not the rank
    std::vector<double> slowThenFast(200, 40.0);               // three seconds at 40 ms ...
    slowThenFast.resize(400, 5.0);                             // ... then three at 5 ms
    std::vector<double> twoSpikes(118, 8.0);
    twoSpikes.insert(twoSpikes.begin() + 30, 50.0);
    twoSpikes.insert(twoSpikes.begin() + 90, 70.0);
    const Case cases[] = {
        {"one frame", {12.5}, 0.1, 1, 12.5, 12.5},
        {"1..100 ms in any order", oneToHundred, 0, 100, 50, 99},
        {"frames older than two seconds left out", slowThenFast, 0, 129, 5, 5},
        {"two spikes in 120 frames reach the 99th percentile", twoSpikes, 0, 120, 8, 50},
    };
    for (const Case& c : cases) {
        FrameProfile profile;
        for (std::size_t i = 0; i < c.ms.size(); ++i)
            profile.Record(ProfiledFrame(static_cast<int64_t>(i + 1), c.startAt + static_cast<double>(i) / 64, c.ms[i]));
        const FrameProfile::Summary s = profile.Summarise(2.0);
        EXPECT_EQ(s.frames, c.frames) << c.what;
        EXPECT_DOUBLE_EQ(s.medianMs, c.median) << c.what;
        EXPECT_DOUBLE_EQ(s.p99Ms, c.p99) << c.what;
        EXPECT_DOUBLE_EQ(s.phaseMs[static_cast<int>(FramePhase::Update)], [&] {
            double sum = 0;
            for (std::size_t i = c.ms.size() - static_cast<std::size_t>(c.frames); i < c.ms.size(); ++i) sum += c.ms[i];
            return sum / c.frames;
        }()) << c.what << ": the phases are the mean of the same frames";
    }
    EXPECT_EQ(FrameProfile{}.Summarise(2.0).frames, 0) << "nothing profiled yet";
}

TEST(FrameProfileSummary, RateIsFramesOverTheWallTimeTheyCover) {
    FrameProfile profile;
    // 60 frames of 5 ms of work, one every 1/30 s: 30 a second, however little each took.
    for (int i = 0; i < 60; ++i) profile.Record(ProfiledFrame(i + 1, 1.0 + i / 30.0, 5));
    EXPECT_NEAR(profile.Summarise(2.0).fps, 60 / (59 / 30.0 + 0.005), 1e-9);
    // The history forgets what is more than a few seconds old.
    profile.Record(ProfiledFrame(61, 60.0, 5));
    EXPECT_EQ(profile.history().size(), 1u);
}

TEST(FramePhaseNames, NameEveryPhaseOnce) {
    std::set<std::string> names;
    for (int i = 0; i < kFramePhaseCount; ++i) names.insert(FramePhaseName(static_cast<FramePhase>(i)));
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kFramePhaseCount));
    EXPECT_EQ(names.count("?"), 0u);
}

}  // namespace
}  // namespace rm
