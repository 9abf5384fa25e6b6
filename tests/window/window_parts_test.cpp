// The window's small decisions that need no display: pause notices, pointer coordinates, pacing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/window/app_pause_tracker.h"
#include "app/window/frame_pacer.h"
#include "app/window/game_viewport.h"
#include "app/window/pointer_mapping.h"

namespace rm::app {
namespace {

TEST(AppPauseTracker, ReportsEachChangeOfPauseOnce) {
    // Events: 'f' focus lost, 'F' focus gained, 'm' minimised, 'M' restored. Expected notices:
    // 'p' paused, 'r' resumed, '.' nothing.
    struct Case {
        const char* events;
        const char* notices;
    } cases[] = {
        {"fF", "pr"},     {"mM", "pr"},
        {"fmMF", "p..r"},  // minimised while unfocused: still one pause, resumed on focus
        {"mfFM", "p..r"}, {"FF", ".."},  // a window starts focused: no resume without a pause
        {"ff", "p."},     {"MM", ".."},
    };
    for (const Case& c : cases) {
        AppPauseTracker t;
        std::string got;
        for (const char* e = c.events; *e; ++e) {
            std::optional<bool> n;
            switch (*e) {
                case 'f': n = t.SetFocused(false); break;
                case 'F': n = t.SetFocused(true); break;
                case 'm': n = t.SetMinimised(true); break;
                case 'M': n = t.SetMinimised(false); break;
            }
            got += n ? (*n ? 'p' : 'r') : '.';
        }
        EXPECT_EQ(got, c.notices) << "events " << c.events;
    }
}

TEST(PointerMapping, MapsWindowAndTouchPositionsToScreenPixelsFromTheBottomLeft) {
    const PointerMapping plain{540, 960, 540, 960};
    const PointerMapping retina{540, 960, 1080, 1920};  // two pixels per window unit
    struct Case {
        const PointerMapping* map;
        float x, y;
        bool touch;
        Vec2 expected;
    } cases[] = {
        {&plain, 0, 0, false, {0, 960}},           {&plain, 540, 960, false, {540, 0}},
        {&plain, 100, 200, false, {100, 760}},     {&retina, 100, 200, false, {200, 1520}},
        {&retina, 0.5f, 0.25f, true, {540, 1440}}, {&plain, 0, 1, true, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 p = c.touch ? c.map->FromTouch(c.x, c.y) : c.map->FromWindow(c.x, c.y);
        EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
    const PointerMapping empty{0, 0, 0, 0};  // a window being torn down: no division by zero
    EXPECT_FLOAT_EQ(empty.FromWindow(5, 5).x, 0);
}

// A window wider than a portrait phone shows the game at its full height between black bars; a
// phone-shaped or narrower one is the game's screen whole.
TEST(GameViewport, APortraitGameIsPillarboxedInWideWindowsOnly) {
    struct Case {
        int width, height;
        GameViewport expected;
    } const cases[] = {
        {540, 960, {0, 540, 960}},     {360, 640, {0, 360, 640}},     {1280, 720, {437, 405, 720}},
        {1920, 1080, {656, 608, 1080}}, {540, 1200, {0, 540, 1200}}, {0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const GameViewport v = GameViewport::Fit(c.width, c.height);
        EXPECT_EQ(v.left, c.expected.left) << c.width << "x" << c.height;
        EXPECT_EQ(v.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(v.height, c.expected.height) << c.width << "x" << c.height;
    }
    // A press on the left bar lands left of the game's screen; the game's middle is its middle.
    const PointerMapping wide{1280, 720, 1280, 720, 437};
    EXPECT_LT(wide.FromWindow(100, 360).x, 0);
    EXPECT_FLOAT_EQ(wide.FromWindow(640, 360).x, 203);
    EXPECT_FLOAT_EQ(wide.FromTouch(0.5f, 0.5f).x, 203);
}

// A notched phone's insets come in points; the game's safe area is in its own pixels, and the
// bars of a pillarboxed window already keep the side insets clear.
TEST(GameViewport, TheSafeAreaLeavesTheNotchAndHomeBarInTheGamesPixels) {
    struct Case {
        int width, height;
        ScreenInsets insets;
        float ratio;
        ScreenRect expected;
    } const cases[] = {
        {390, 844, {}, 1, {0, 0, 390, 844}},
        {1170, 2532, {47, 0, 34, 0}, 3, {0, 102, 1170, 2532 - 141 - 102}},
        {844, 390, {0, 47, 21, 47}, 1, {0, 21, 219, 369}},  // landscape: the bars take the notch
        {390, 844, {900, 0, 900, 0}, 1, {0, 844, 390, 0}},  // insets past the screen: nothing safe, nothing negative
    };
    for (const Case& c : cases) {
        const GameViewport v = GameViewport::Fit(c.width, c.height);
        const ScreenRect r = v.SafeArea(c.insets, c.ratio, c.width);
        EXPECT_EQ(r, c.expected) << c.width << "x" << c.height << ": " << r.x << "," << r.y << " " << r.width
                                 << "x" << r.height;
    }
}

TEST(FramePacer, DeadlineIsOnePeriodAndStopsShortOfTheRefreshWithVsync) {
    using namespace std::chrono;
    const auto t0 = FramePacer::Clock::time_point{};
    const auto period =
        duration_cast<microseconds>(FramePacer::Deadline(t0, 60, false) - t0).count();
    EXPECT_NEAR(period, 16667, 1);
    const auto vsynced =
        duration_cast<microseconds>(FramePacer::Deadline(t0, 60, true) - t0).count();
    EXPECT_NEAR(vsynced, 16667 - 1500, 1);
    EXPECT_EQ(FramePacer::Deadline(t0, 0, false), t0);    // no limit
    EXPECT_EQ(FramePacer::Deadline(t0, 1000, true), t0);  // shorter than the margin: no wait
}

TEST(FramePacer, StepsAreRealTimeAndCapped) {
    FramePacer p;
    p.Reset();
    p.WaitForFrameEnd(100, false);  // 10 ms
    const double step = p.NextStep();
    EXPECT_GE(step, 0.0095);
    EXPECT_LT(step, 0.25);
    p.WaitForFrameEnd(20, false);  // 50 ms, capped to 20 ms
    EXPECT_DOUBLE_EQ(p.NextStep(0.02), 0.02);
}

}  // namespace
}  // namespace rm::app
