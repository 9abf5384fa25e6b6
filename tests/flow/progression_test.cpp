#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/variable_assets.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "support/engine_fixture.h"

namespace {

// The progression rules are arithmetic on the controller's fields; a bare controller shows them.
class ProgressionTest : public rm::test::EngineTest {
protected:
    ProgressionTest() {
        rm::PlayerPrefs::DeleteAll();
        controller = &rm::GameObject::Create("Game")->AddComponent<GameController>();
        range.UpgradeName = "Range";
        range.upgradeValues = {20, 30, 40};
        fireRate.UpgradeName = "FireRate";
        fireRate.upgradeValues = {10, 12, 13.5f};
        // The controller gets pointers to members of the fixture, which keeps owning both
        // variables.
        controller->rangeVariable = &range;
        controller->fireRateVariable = &fireRate;
        controller->magnetResetTimes = {0.3f, 0.2f, 0.1f};
        controller->levelEndMagnetIntervals = {0.05f, 0.04f, 0.03f, 0.02f};
        controller->gunUpgradeRequirements = {2, 4, 7};
    }
    ~ProgressionTest() override { rm::PlayerPrefs::DeleteAll(); }
    // Levels count from 1, so level 1 picks the first entry of a list.
    void Levels(int capacity, int fire, int rangeLevel) {
        controller->capacityLevel = capacity;
        controller->fireRateLevel = fire;
        controller->rangeLevel = rangeLevel;
    }
    UpgradeVariable range, fireRate;
    GameController* controller = nullptr;
};

TEST_F(ProgressionTest, AnUnupgradedPlayer) {
    Levels(1, 1, 1);
    // Capacity is the level plus the gains plus 7, so level 1 without gains gives 8.
    EXPECT_EQ(controller->GetCurrentCapacity(), 8);
    EXPECT_FLOAT_EQ(controller->GetMagnetWaitTime(), 0.3f);
    EXPECT_FLOAT_EQ(controller->GetLevelEndMagnetInterval(), 0.05f);
    EXPECT_FLOAT_EQ(controller->GetRange(), 20);
    EXPECT_FLOAT_EQ(controller->GetFireRate(), 10);
    EXPECT_FLOAT_EQ(controller->GetBulletSpeed(), 42.5f);
}

// Capacity level 9 is past the three reset times, so the last one, 0.1, applies. Range level 2
// gives 30, and 30 + 100 is held at 80. Fire rate level 2 gives 12, and 12 + 10 is held at 14.
TEST_F(ProgressionTest, ListsEndAtTheirLastEntryAndGainsAreCapped) {
    Levels(9, 2, 2);
    EXPECT_FLOAT_EQ(controller->GetMagnetWaitTime(), 0.1f);
    controller->additionalXP = 70;  // 10 steps of XP beyond the list
    EXPECT_FLOAT_EQ(controller->GetLevelEndMagnetInterval(), 0.02f);
    controller->UpgradeRange(100);
    EXPECT_FLOAT_EQ(controller->GetRange(), 80);
    controller->UpgradeFireRate(30);  // a third of it: +10
    EXPECT_FLOAT_EQ(controller->GetFireRate(), 14);
    controller->UpgradeRange(-200);  // no lower bound
    // The cap applies to the result and not to the stored gain: the full 100 still counts when 200
    // is taken away, which gives -70 and not 80 - 200.
    EXPECT_FLOAT_EQ(controller->GetRange(), 30 + 100 - 200);
    // A stored level beyond the upgrade's values takes its last value instead of reading past it.
    Levels(1, 7, 9);
    // The gains from above are cleared so that the getters show the list entries alone.
    controller->additionalRange = 0;
    controller->additionalFireRate = 0;
    EXPECT_FLOAT_EQ(controller->GetRange(), 40);
    EXPECT_FLOAT_EQ(controller->GetFireRate(), 13.5f);
}

TEST_F(ProgressionTest, TheLevelEndStepCountsUpgradesAndXP) {
    Levels(2, 2, 1);
    EXPECT_FLOAT_EQ(controller->GetLevelEndMagnetInterval(), 0.04f);  // step 1
    // Every 7 XP is one step, so 14 XP moves from step 1 to step 3, the last of the four
    // intervals.
    controller->additionalXP = 14;                                     // two more
    EXPECT_FLOAT_EQ(controller->GetLevelEndMagnetInterval(), 0.02f);
}

// 5 XP fills half the bar, 10 switches to gun 1 and empties it, and 15 fills half again. At 35 and
// 50 the index stays at 2, the last of the three entries, with an empty bar.
TEST_F(ProgressionTest, XPPicksTheGunAndTheBarFill) {
    struct Case {
        float xp;
        int gun;
        float fill;
    } const cases[] = {{0, 0, 0}, {5, 0, 0.5f}, {10, 1, 0}, {15, 1, 0.5f}, {35, 2, 0}, {50, 2, 0}};
    Levels(1, 1, 1);
    for (const Case& c : cases) {
        controller->additionalXP = c.xp;
        const GunProgress p = controller->GunIndexAndFill();
        EXPECT_EQ(p.gunIndex, c.gun) << c.xp;
        EXPECT_FLOAT_EQ(p.fill, c.fill) << c.xp;
    }
    controller->gunUpgradeRequirements.clear();
    // Without requirements there is no gun to pick. The index is then -1, which must not be used
    // to index a list.
    EXPECT_EQ(controller->GunIndexAndFill().gunIndex, -1);
}

// 2.9 counts as 2, giving 8 + 2 = 10. Then -1.5 counts as -1 and gives 9, where rounding down
// would give 8.
TEST_F(ProgressionTest, CapacityGainsTruncateTowardZero) {
    Levels(1, 1, 1);
    controller->UpgradeCapacity(2.9f);
    EXPECT_EQ(controller->GetCurrentCapacity(), 10);
    controller->UpgradeCapacity(-1.5f);
    EXPECT_EQ(controller->GetCurrentCapacity(), 9);
}

// Gate amounts far past an int (content allows any float, and hits raise it) are counted up to
// a bound that leaves the capacity and the runner's damage, which add stored levels, in range.
TEST_F(ProgressionTest, CapacityGainsStayWithinAnInt) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr int kMax = Data::kMaxStoredLevel;
    struct Case {
        const char* what;
        std::vector<float> gains;
        int additional;
    } const cases[] = {
        {"above the int range", {3e9f}, kMax},
        {"below the int range", {-3e9f}, -kMax},
        {"the largest float, twice", {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, kMax},
        {"infinities", {kInf, -kInf}, -kMax},
        {"not a number", {std::nanf("")}, 0},
        {"back down from the bound", {3e9f, -2.5f}, kMax - 2},
        {"up to the bound and past it", {999'999'936.f, 100}, kMax},
    };
    for (const Case& c : cases) {
        // The stored level is at its own maximum, so the sum below is the largest that capacity
        // can reach and must still fit an int.
        Levels(kMax, 1, 1);
        // All cases share one controller, so the previous case's gains have to go first.
        controller->additionalCapacity = 0;
        for (float gain : c.gains) controller->UpgradeCapacity(gain);
        EXPECT_EQ(controller->additionalCapacity, c.additional) << c.what;
        EXPECT_EQ(controller->GetCurrentCapacity(), kMax + c.additional + 7) << c.what;
    }
}

TEST_F(ProgressionTest, StoredLevelsAreReadOnTheFirstFrame) {
    // The controller already exists at this point, but it reads its levels on the first frame, so
    // a value stored now still counts. The fire rate was never stored and comes out as 1. Range
    // level 3 picks the third entry, 40.
    rm::PlayerPrefs::SetInt("RangeLevel", 3);
    Frame();
    EXPECT_EQ(controller->rangeLevel, 3);
    EXPECT_EQ(controller->fireRateLevel, 1);
    EXPECT_TRUE(controller->isMagnetControlling);
    EXPECT_FLOAT_EQ(controller->GetRange(), 40);
}

}  // namespace

namespace {

// Pay and prices rise each time the level scenes have cycled: a build of five level scenes
// (and the loader and one other) plays its second round from stored level 6.
TEST_F(ProgressionTest, PayAndPricesRiseByTheRaiseForEachCycleOfTheScenes) {
    rm::BuildList build;
    for (const char* name : {"Loader", "Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Scene2"})
        build.push_back({name, [](rm::Scene&, std::string&) { return true; }});
    rm::SceneManager::SetBuild(build);
    FloatVariable pay, price;
    pay.Value = 0.5f;
    price.Value = 0.25f;
    EXPECT_FLOAT_EQ(controller->LevelPay(10), 10);  // no raise named: as the level gives it
    EXPECT_FLOAT_EQ(controller->LevelPrice(40), 40);
    controller->payRaise = &pay;
    controller->priceRaise = &price;
    struct Case {
        int level, cycle;
        float pay, price;
    } cases[] = {{1, 0, 10, 40}, {5, 0, 10, 40}, {6, 1, 15, 50}, {11, 2, 20, 60}, {30, 5, 35, 90}};
    for (const Case& c : cases) {
        rm::PlayerPrefs::SetInt(Data::Level, c.level);
        EXPECT_EQ(GameController::LevelCycle(), c.cycle) << c.level;
        EXPECT_FLOAT_EQ(controller->LevelPay(10), c.pay) << c.level;
        EXPECT_FLOAT_EQ(controller->LevelPrice(40), c.price) << c.level;
    }
    EXPECT_FLOAT_EQ(controller->LevelPay(-5), -5);  // what leaves the store is never raised
    rm::SceneManager::SetBuild({});
}

}  // namespace
