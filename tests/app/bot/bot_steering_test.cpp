// The bot's choices of where to steer, on small hand-made tracks, and the --levels reader.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/bot/bot_run.h"
#include "app/bot/bot_steering.h"

namespace rm::app {
namespace {

// The lane runs from x = -4 to x = 4 and bounds the choices in the magnet and gun tests.
const Lane kRoad{-4, 4};

// A 2x3 block of pieces centred on (X, Z).
std::vector<TrackThing> Field(float x, float z) {
    // The rows run forward from z: for z = 4 they lie at 4, 5.2 and 6.4, each with one piece 0.45
    // to either side of x.
    std::vector<TrackThing> out;
    for (int row = 0; row < 3; ++row)
        for (float dx : {-0.45f, 0.45f}) out.push_back({x + dx, z + row * 1.2f, 0});
    return out;
}

TEST(BotMagnet, HeadsForTheFieldAheadAndStaysPutWithNothingAhead) {
    // The columns lie 0.45 from the middle, so a tolerance of 0.5 accepts steering for either
    // column or between them.
    EXPECT_NEAR(ChooseMagnetX(0, 0, Field(2.5f, 4), {}, kRoad), 2.5f, 0.5f);
    EXPECT_NEAR(ChooseMagnetX(-1, 0, Field(2.5f, 4), {}, kRoad), 2.5f, 0.5f);
    // Pieces behind the magnet or beyond the look-ahead do not pull it.
    EXPECT_FLOAT_EQ(ChooseMagnetX(1, 20, Field(-3, 4), {}, kRoad), 1);
    // The nearest row is 30 ahead and the look-ahead is 14, so the magnet keeps its own x of 1.
    EXPECT_FLOAT_EQ(ChooseMagnetX(1, 0, Field(-3, 30), {}, kRoad, 14), 1);
}

TEST(BotMagnet, KeepsClearOfANegativeMagnetEvenOverAmmo) {
    std::vector<TrackThing> ammo = Field(2.5f, 3);
    const std::vector<TrackThing> negatives{{2.5f, 4, 0}};
    const float x = ChooseMagnetX(2.5f, 0, ammo, negatives, kRoad);
    // The magnet starts in line with the negative one, with ammo around it. Three units to the
    // right would be x = 5.5, off the road, so only an x of -0.5 or less passes.
    EXPECT_GE(std::fabs(x - 2.5f), 3.0f) << x;
    // Weighted attractions (what the ray pulls) outweigh a single piece elsewhere.
    ammo = {{-3, 3, 0}, {3, 3, 5}};
    // The two pieces are equally far to each side and equally far ahead. Only the third number, 0
    // against 5, can decide between them.
    EXPECT_NEAR(ChooseMagnetX(0, 0, ammo, {}, kRoad), 3, 0.5f);
}

// The piece lies at z = 10. From 0 with a reach of 14 it is seen; from 11 it is already behind,
// however long the reach.
TEST(BotMagnet, AnyAheadCountsOnlyTheWindow) {
    const std::vector<TrackThing> ammo{{0, 10, 0}};
    EXPECT_TRUE(AnyAhead(ammo, 0, 14));
    EXPECT_FALSE(AnyAhead(ammo, 11, 30));
    EXPECT_FALSE(AnyAhead({}, 0, 100));
}

struct GunCase {
    const char* name;
    GunTargets targets;
    float playerX, playerZ;
    float expectX;  // NAN: checked by the case's own rule below
};

TEST(BotGun, AimsAndWalksWhereItPays) {
    const float range = 22;
    // The three inner lists are the gates, the shootables and the coins, in that order. The range
    // of 22 puts the targets at z = 40 out of reach.
    const GunCase cases[] = {
        {"commits to the best positive gate of the row",
         {{{-2.5f, 2, 3}, {2.5f, 2, 8}}, {}, {}},
         0,
         0,
         2.5f},
        {"shoots a negative gate in range to raise it",
         {{{-2.5f, 15, -4}}, {{2.5f, 8, 0}}, {}},
         0,
         0,
         -2.5f},
        {"aims at the nearest shootable before the gates",
         {{{-2.5f, 40, 5}}, {{1.5f, 10, 0}, {-1, 18, 0}}, {}},
         0,
         0,
         1.5f},
        {"walks through coins just ahead", {{}, {{-3, 15, 0}}, {{3, 3, 0}}}, 0, 0, 3},
        {"ignores things behind and beyond the range",
         {{}, {{-3, -5, 0}, {3, 40, 0}}, {}},
         1,
         0,
         1},
    };
    // The comparison has no tolerance beyond float rounding: the chosen x must be that of the
    // target, or the player's own x when nothing counts.
    for (const GunCase& c : cases)
        EXPECT_FLOAT_EQ(ChooseGunX(c.playerX, c.playerZ, range, c.targets, kRoad), c.expectX)
            << c.name;
}

// The gates stand at -2.5 and 2.5, so x = 0 is equally far from both. The player starts in line
// with one, so staying put fails.
TEST(BotGun, StepsIntoTheGapOfAnAllNegativeRow) {
    GunTargets targets;
    targets.gates = {{-2.5f, 2, -3}, {2.5f, 2, -1}};
    const float x = ChooseGunX(-2.5f, 0, 22, targets, kRoad);
    EXPECT_NEAR(x, 0, 0.3f);
    // With a single negative gate the far side of the road is free.
    targets.gates = {{-2.5f, 2, -3}};
    // Adding 2.5 turns x into the distance from the gate at -2.5, so x must be at least -0.3.
    EXPECT_GE(ChooseGunX(-2.5f, 0, 22, targets, kRoad) + 2.5f, 2.2f);
}

// A single number stands for both ends of the range. Level 0, a reversed range, a missing end and
// text that is not a number are refused with a reason, and an empty reason means success.
TEST(BotLevels, ReadsALevelRange) {
    struct Case {
        const char* text;
        bool ok;
        long first, last;
    };
    const Case cases[] = {{"1-5", true, 1, 5},  {"3", true, 3, 3},    {"7-7", true, 7, 7},
                          {"5-1", false, 0, 0}, {"0-2", false, 0, 0}, {"a-b", false, 0, 0},
                          {"1-", false, 0, 0},  {"", false, 0, 0}};
    for (const Case& c : cases) {
        long first = -1, last = -1;
        const std::string why = ParseLevelRange(c.text, first, last);
        EXPECT_EQ(why.empty(), c.ok) << c.text << ": " << why;
        if (c.ok) {
            EXPECT_EQ(first, c.first) << c.text;
            EXPECT_EQ(last, c.last) << c.text;
        }
    }
}

TEST(BotLevels, FormatsTheLevelLine) {
    BotLevelResult r;
    r.level = 3;
    r.completed = true;
    r.seconds = 33.24;
    r.moneyEarned = 40;
    r.totalMoney = 89.5f;
    r.xp = 3;
    r.fired = 28;
    r.hits = 14;
    r.upgradesBought = 1;
    EXPECT_EQ(FormatLevelLine(r),
              "Level 3: completed in 33.2 s, money +40 (total 89.5), xp 3, bullets fired 28 hit "
              "14, upgrades 1");
    // A level with magnet control ends with the share of it that showed the runner.
    r.magnetFrames = 300;
    r.runnerInViewFrames = 287;
    EXPECT_EQ(FormatLevelLine(r),
              "Level 3: completed in 33.2 s, money +40 (total 89.5), xp 3, bullets fired 28 hit "
              "14, upgrades 1, runner in view 95%");
    // A level that cost more than it paid (a runner-merge level of buys) shows the sign once.
    for (const auto& [earned, shown] : {std::pair{-43.f, "money -43 "}, {0.f, "money +0 "}, {-0.f, "money +0 "},
                                       {53.0001f, "money +53 "}, {90.1001f, "money +90.1 "}, {-0.001f, "money +0 "}}) {
        r.moneyEarned = earned;
        EXPECT_NE(FormatLevelLine(r).find(shown), std::string::npos) << FormatLevelLine(r);
    }
    r.completed = false;
    r.failure = "the game-over panel showed";
    EXPECT_EQ(
        FormatLevelLine(r).rfind("Level 3: failed (the game-over panel showed) after 33.2 s", 0),
        0u);
}

}  // namespace
}  // namespace rm::app
