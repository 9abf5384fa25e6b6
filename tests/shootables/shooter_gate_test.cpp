/*
 * Drives gates through their public calls and checks the number, text, colours, bars, scale and
 * position they end with. MakeGate leaves the object inactive, a test may then change more fields,
 * and activation through Enter comes last, so a gate meets its settings complete. After that
 * IncrementGateAmount and BuffGateAmount raise the number, and DeactivateGate(true) takes the gate
 * and pays its buff. Payments are read from the totals in the fixture's game, and effects that
 * take time need Frame or Run before they can be checked.
 */
#include <gtest/gtest.h>

#include "foundation/quorl_extensions.h"
#include "shootables/double_gate_manager.h"
#include "shootables/shooter_gate_controller.h"
#include "shootables_fixture.h"

namespace {

using shootables_test::ShootablesTest;

// Green and red differ in two channels, so a gate that shows the colour of the wrong sign fails
// the comparison.
const rm::Color kPositive{0, 1, 0, 1};
const rm::Color kNegative{1, 0, 0, 1};

class ShooterGateTest : public ShootablesTest {
protected:
    // Returns the gate still inactive: the test must call Enter, or activate the object and its
    // parent itself, before checking anything. With a parent the gate becomes one side of a pair.
    ShooterGateController& MakeGate(GateBuffType type, float amount, rm::Transform* parent = nullptr,
                                    bool locked = false) {
        rm::GameObject* root = rm::GameObject::Create("Gate", parent);
        root->SetTag("Gate");
        Trigger(*root);
        // Fields are set before the object joins the scene's life, as a level file sets them.
        root->SetActive(false);
        auto& gate = root->AddComponent<ShooterGateController>();
        gate.currentGateBuffType = type;
        gate.BuffAmount = amount;
        gate.isMovingGate = false;
        gate.isLockedGate = locked;
        gate.GatePositiveColor = kPositive;
        gate.GateNegativeColor = kNegative;
        gate.positiveSliderImage = "BarGreen";
        gate.negativeSliderImage = "BarRed";
        gate.GateText = &Label(*root, "Text");
        gate.gateInnerPart = &Child(*root, "Inner").AddComponent<rm::MeshRenderer>();
        gate.leftSlider = &Bar(*root, "Left");
        gate.rightSlider = &Bar(*root, "Right");
        return gate;
    }
    static void Enter(ShooterGateController& gate) { gate.gameObject().SetActive(true); }
};

// Hits of 1 take -3 through -2 and -1 to 0. Zero already counts as positive: the text gets its
// plus sign, and the inner part and both bars change on that same hit.
TEST_F(ShooterGateTest, ANegativeGateShotUpReadsEachNumberAndTurnsPositiveAtZero) {
    ShooterGateController& gate = MakeGate(GateBuffType::FireRate, -3);
    Enter(gate);
    EXPECT_EQ(gate.GateText->text(), "-3\nFire Rate");
    struct Step { const char* text; bool positive; } const steps[] = {
        {"-2\nFire Rate", false}, {"-1\nFire Rate", false}, {"+0\nFire Rate", true}};
    for (const Step& s : steps) {
        gate.IncrementGateAmount(1);
        EXPECT_EQ(gate.GateText->text(), s.text);
        EXPECT_EQ(gate.gateInnerPart->material().color(), s.positive ? kPositive : kNegative) << s.text;
        EXPECT_EQ(gate.leftSlider->sprite(), s.positive ? "BarGreen" : "BarRed") << s.text;
        EXPECT_EQ(gate.rightSlider->sprite(), gate.leftSlider->sprite());
    }
}

TEST_F(ShooterGateTest, ALockedGateFillsItsBarsAndKeepsCountingOnceFull) {
    ShooterGateController& gate = MakeGate(GateBuffType::Range, 0, nullptr, true);
    Enter(gate);
    EXPECT_FLOAT_EQ(gate.leftSlider->fillAmount(), 0);
    // Each hit of 2 adds a fifth to both bars, so the fifth hit fills them and the last two must
    // leave them at 1. The amount has no such limit: seven hits of 2 make 14.
    const float fills[] = {0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1};
    for (float fill : fills) {
        gate.IncrementGateAmount(2);
        EXPECT_FLOAT_EQ(gate.leftSlider->fillAmount(), fill);
        EXPECT_FLOAT_EQ(gate.rightSlider->fillAmount(), fill);
    }
    EXPECT_EQ(gate.totalShootAmount, 7);
    EXPECT_FLOAT_EQ(gate.BuffAmount, 14);
}

TEST_F(ShooterGateTest, HitsBounceFromTheCreationScaleWithoutBuildingUp) {
    ShooterGateController& gate = MakeGate(GateBuffType::Range, 0);
    // Set before Enter, so that 2 is the size the gate has when it wakes and the one its bounces
    // must return to.
    gate.transform().SetLocalScale({2, 2, 2});
    Enter(gate);
    // The hits come one frame apart, each while the bounce before it can still be running. A
    // bounce that took the current scale as its base would leave the gate at some other size than
    // 2 in the end.
    for (int i = 0; i < 5; ++i) {
        gate.IncrementGateAmount();
        Frame();
    }
    Run(0.5);
    EXPECT_NEAR(gate.transform().localScale().x, 2, 1e-4);
}

TEST_F(ShooterGateTest, PassingAGateAppliesItsBuffOnceAndTakesItAway) {
    // The range buff is paid as it stands, penalties included, while fire rate is paid at a third:
    // 9 gives 3. The last two rows make sure that other buff types leave both of these totals at
    // 0.
    struct Case { GateBuffType type; float amount; float range; float fireRate; } const cases[] = {
        {GateBuffType::FireRate, 9, 0, 3},
        {GateBuffType::Range, -4, -4, 0},
        {GateBuffType::Speed, 5, 0, 0},
        {GateBuffType::Capacity, 5, 0, 0},
    };
    for (const Case& c : cases) {
        // The cases share one game, so the totals left by the previous gate have to be cleared
        // first.
        game->additionalRange = 0;
        game->additionalFireRate = 0;
        ShooterGateController& gate = MakeGate(c.type, c.amount);
        Enter(gate);
        gate.DeactivateGate(true);
        // Paying again here would show in the totals: the -4 range case would end at -8.
        gate.DeactivateGate(true);  // a second contact in the same frame
        EXPECT_FLOAT_EQ(game->additionalRange, c.range) << GateBuffTypeName(c.type);
        EXPECT_FLOAT_EQ(game->additionalFireRate, c.fireRate) << GateBuffTypeName(c.type);
        EXPECT_TRUE(gate.IsDeactivated());
        EXPECT_FALSE(gate.gameObject().activeSelf());
        EXPECT_FALSE(gate.gameObject().GetComponent<rm::Collider>()->enabled());
    }
}

TEST_F(ShooterGateTest, GrowthWithTheStoredLevelFollowsTheStepsAndLeavesTheTextAlone) {
    // The expected amount is base + base * (storedLevel / step * multiplier), with the division in
    // whole numbers. A level of 3 with a step of 4 therefore gives 0 steps and keeps the base of
    // 2.
    struct Case { bool grow; int storedLevel; float base; int step; float multiplier; float expected; } const cases[] = {
        {true, 9, 2, 4, 1, 6},     // 9 / 4 = 2 steps of one base each
        {false, 9, 2, 4, 1, 2},    // the flag off: the stored level is ignored
        {true, 3, 2, 4, 1, 2},     // not a whole step yet
        {true, 12, -3, 4, 2, -21}, // a penalty grows too: -3 + -3 * (3 * 2)
    };
    for (const Case& c : cases) {
        // Stored before Enter, because the grown amount is checked right after activation, with no
        // frame between.
        rm::PlayerPrefs::SetInt(Data::Level, c.storedLevel);
        ShooterGateController& gate = MakeGate(GateBuffType::Range, c.base);
        gate.shouldIncreaseAmountPerLevel = c.grow;
        gate.numOfIncreasePerLevel = c.step;
        gate.increasePerLevelMultiplier = c.multiplier;
        Enter(gate);
        EXPECT_FLOAT_EQ(gate.BuffAmount, c.expected) << c.storedLevel;
        // Text and colour are checked against different values: the text against the base, the
        // colour against the grown amount. In the first case the gate holds 6 while its text still
        // shows +2.
        EXPECT_EQ(gate.GateText->text(), (c.base >= 0 ? "+" : "") +
                                             QuorlExtensions::QX_ConvertNumberToString(c.base) + "\nRange");
        EXPECT_EQ(gate.gateInnerPart->material().color(), c.expected >= 0 ? kPositive : kNegative);
    }
}

TEST_F(ShooterGateTest, ADoubleGateIsTakenOnceAndTheOtherSideGivesNothing) {
    rm::GameObject& pair = *rm::GameObject::Create("DoubleGate");
    // With the parent inactive, activating the two sides below does not wake them yet. Manager and
    // gates come to life together when the pair itself is activated.
    pair.SetActive(false);
    pair.AddComponent<DoubleGateManager>();
    ShooterGateController& range = MakeGate(GateBuffType::Range, 5, &pair.transform());
    ShooterGateController& fire = MakeGate(GateBuffType::FireRate, 9, &pair.transform());
    range.gameObject().SetActive(true);
    fire.gameObject().SetActive(true);
    pair.SetActive(true);
    // The manager's list and the isDoubleGate flags are checked after this frame, which gives the
    // pair time to set itself up.
    Frame();
    ASSERT_EQ(pair.GetComponent<DoubleGateManager>()->Gates.size(), 2u);
    EXPECT_TRUE(range.isDoubleGate);

    range.DeactivateGate(true);
    fire.DeactivateGate(true);  // the character brushes the other side too
    // Time for the side not taken to shrink to nearly nothing. Had it paid, its 9 would show as 3
    // in the fire rate.
    Run(0.5);
    EXPECT_FLOAT_EQ(game->additionalRange, 5);
    EXPECT_FLOAT_EQ(game->additionalFireRate, 0);
    EXPECT_TRUE(fire.IsDeactivated());
    EXPECT_FALSE(fire.gameObject().GetComponent<rm::Collider>()->enabled());
    EXPECT_LT(fire.transform().localScale().x, 0.01f);
}

TEST_F(ShooterGateTest, BuffNamesGetABlankBeforeEachCapital) {
    // The first letter gets no blank even when it is a capital, so "Range" stays as it is, while
    // "ABc" is split before its second letter.
    const std::pair<const char*, const char*> cases[] = {
        {"FireRate", "Fire Rate"}, {"Range", "Range"}, {"", ""}, {"ABc", "A Bc"}, {"lower", "lower"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(ShooterGateController::ParseGateBuffName(in), out) << in;
}

TEST_F(ShooterGateTest, AMovingGateSwingsOutThenBetweenItsTwoStops) {
    ShooterGateController& gate = MakeGate(GateBuffType::Range, 1);
    // Overrides the false from MakeGate, and has to come before Enter for the gate to wake as a
    // moving one.
    gate.isMovingGate = true;
    Enter(gate);
    Frame();
    // The first leg leads from the starting place to -16 and is over by 2.05 s. From there each
    // further 4 s finds the gate at the other stop, -8 and then -16 again; it does not return to
    // where it started.
    Run(2.05);
    EXPECT_NEAR(gate.transform().localPosition().x, -16, 0.3);
    Run(4);
    EXPECT_NEAR(gate.transform().localPosition().x, -8, 0.3);
    Run(4);
    EXPECT_NEAR(gate.transform().localPosition().x, -16, 0.3);
}

TEST_F(ShooterGateTest, BuffGateAmountRaisesTheNumberOncePerCooldown) {
    ShooterGateController& gate = MakeGate(GateBuffType::Range, 0);
    Enter(gate);
    Frame();
    // A cooldown of 0.25 s is 15 frames. The fourth quarter ends with the last Frame, after the
    // last call, so three raises of 2 make the 6.
    for (int frame = 0; frame < 60; ++frame) {
        gate.BuffGateAmount(0.25f, 2);
        Frame();
    }
    // 60 frames of 1/60 s: a raise on the call after each quarter second has been counted.
    EXPECT_FLOAT_EQ(gate.BuffAmount, 6);
    EXPECT_EQ(gate.GateText->text(), "+" + QuorlExtensions::QX_ConvertNumberToString(gate.BuffAmount) + "\nRange");
}

}  // namespace
