// The arcade-idle bot's choice of where to walk, over small hand-made views.

#include <gtest/gtest.h>

#include "app/bot/modes/arcade_idle_steering.h"

namespace rm::app {
namespace {

constexpr int kWood = 0, kStone = 1;

// Two producers (wood on the left, stone on the right) and one building that needs NEEDS.
IdleView View(std::vector<std::pair<int, int>> needs, std::vector<int> carried, int capacity = 3) {
    IdleView v;
    v.player = {0, 0, 0};
    v.carried = std::move(carried);
    v.capacity = capacity;
    v.collects = {{{-4, 0, 0}, kWood, 2}, {{5, 0, 0}, kStone, 5}};
    v.buildings = {{{0, 0, 8}, std::move(needs)}};
    return v;
}

TEST(ArcadeIdleSteering, GoesWhereTheStackIsWantedNext) {
    struct Case {
        const char* name;
        IdleView view;
        const char* expected;  // "wood", "stone", "building" or "none"
    };
    const Case cases[] = {
        {"empty: the nearest producer of a wanted kind", View({{kWood, 2}, {kStone, 2}}, {}), "wood"},
        {"wood all carried: on to stone", View({{kWood, 1}, {kStone, 2}}, {kWood}), "stone"},
        {"full: to the building", View({{kWood, 5}}, {kWood, kWood, kWood}), "building"},
        {"nothing more wanted: deliver what is carried", View({{kWood, 1}}, {kWood}), "building"},
        {"all needs met: nowhere", View({{kWood, 0}}, {}), "none"},
        {"carrying only an unneeded kind: keep collecting", View({{kWood, 2}}, {kStone}), "wood"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3* target = ChooseIdleTarget(c.view);
        std::string got = "none";
        if (target && target->x < -1) got = "wood";
        else if (target && target->x > 1) got = "stone";
        else if (target) got = "building";
        EXPECT_EQ(got, c.expected);
    }
}

}  // namespace
}  // namespace rm::app
