// The profiler overlay's lines, and when the window gives up the multisampling it chose itself.

#include <gtest/gtest.h>

#include "app/window/multisample_budget.h"
#include "app/window/profile_view.h"

namespace rm::app {
namespace {

TEST(MultisampleBudget, GoesAfterASecondOfFramesOverBudgetInARow) {
    struct Case {
        const char* what;
        double frameMs;
        int frames;
        int fastEvery;  // a frame within budget every so many frames; 0: never
        bool drops;
    };
    const Case cases[] = {
        {"28 ms frames for a second", 28, 40, 0, true},
        {"28 ms frames for half a second", 28, 17, 0, false},
        {"just within the tolerance", 19, 200, 0, false},
        {"slow frames broken by a fast one", 28, 200, 20, false},
        {"60 fps", 16.7, 200, 0, false},
    };
    for (const Case& c : cases) {
        MultisampleBudget budget(1.0 / 60);
        bool dropped = false;
        for (int i = 1; i <= c.frames; ++i) {
            const bool fast = c.fastEvery && i % c.fastEvery == 0;
            dropped = budget.Note(fast ? 0.010 : c.frameMs / 1000) || dropped;
        }
        EXPECT_EQ(dropped, c.drops) << c.what;
    }
    MultisampleBudget once(1.0 / 60);
    int drops = 0;
    for (int i = 0; i < 200; ++i) drops += once.Note(0.05);
    EXPECT_EQ(drops, 1);
}

TEST(ProfileOverlay, ShowsRateTimesPhasesAndCounts) {
    FrameProfile::Summary s;
    s.frames = 120;
    s.fps = 59.6;
    s.medianMs = 7.25;
    s.p99Ms = 12.5;
    s.phaseMs[static_cast<int>(FramePhase::Draw)] = 4.5;
    s.phaseMs[static_cast<int>(FramePhase::Swap)] = 1.25;
    const std::vector<std::string> lines = ProfileLines(s, {1234, 210, 45200, 4});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "60 fps   frame 7.25 ms median, 12.50 ms p99");
    EXPECT_EQ(lines[1], "input 0.00   fixed 0.00   update 0.00   routines 0.00   tweens 0.00");
    EXPECT_EQ(lines[2], "late 0.00   draw 4.50   swap 1.25   end 0.00");
    EXPECT_EQ(lines[3], "objects 1234   draw calls 210   triangles 45k   4x MSAA");
    EXPECT_EQ(ProfileLines(s, {3, 1, 900, 0})[3], "objects 3   draw calls 1   triangles 900   no MSAA");
}

}  // namespace
}  // namespace rm::app
