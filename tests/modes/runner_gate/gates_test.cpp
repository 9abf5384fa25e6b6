// Runner gates: their two-line text and look by sign, growth with the stored level, the layered
// gate's hits and slider, taking one gate of a group, and the timed raise.

#include <gtest/gtest.h>

#include "modes/runner_gate/gate_controller.h"
#include "modes/runner_gate/layer_gate_controller.h"
#include "platform/physics/collider.h"
#include "runner_gate_fixture.h"
#include "shootables/double_gate_manager.h"

namespace runner_gate_test {
namespace {

// Follows runner gates from waking to being taken. A gate is made, gets its remaining fields and
// is then woken, in that order, because its text, look and amount are settled from those fields as
// it wakes. The tests then call BuffGateAmount for a hit and DeactivateGate for taking the gate,
// and let time pass where a tween, a cooldown or the group's manager needs it. Growth by level
// also depends on the stored level, which is written before the gate wakes.
class GatesTest : public RunnerGateTest {};

// Zero counts as positive and gets a plus sign. Whole amounts show no decimals, a fraction shows
// two, as in -0.50, and 1500 is shortened to 1.5K.
TEST_F(GatesTest, TextAndLookFollowTheSignOfTheAmount) {
    const struct {
        float amount;
        GateBuffType type;
        const char* text;
        const char* look;
    } cases[] = {
        {0, GateBuffType::Speed, "+0\nSpeed", "positive"},
        {5, GateBuffType::Range, "+5\nRange", "positive"},
        {-3, GateBuffType::FireRate, "-3\nFire Rate", "negative"},
        {-0.5f, GateBuffType::Capacity, "-0.50\nCapacity", "negative"},
        {1500, GateBuffType::FireRate, "+1.5K\nFire Rate", "positive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        NormalGateController& gate = MakeGate(c.amount, c.type);
        Wake(gate);
        EXPECT_EQ(Text(gate), c.text);
        EXPECT_EQ(Look(gate), c.look);
        // The model that is switched on decides both the expected colour and the renderer it is
        // read from, so the check covers the model the player sees.
        const rm::Color tint = gate.PositiveModel->activeSelf() ? gate.GatePositiveMaterial : gate.GateNegativeMaterial;
        rm::GameObject* shown = (gate.PositiveModel->activeSelf() ? gate.PositiveModel : gate.NegativeModel).get();
        EXPECT_EQ(shown->GetComponent<rm::MeshRenderer>()->material().color(), tint);
    }
    // A hit that crosses 0 switches the look with the number.
    NormalGateController& gate = MakeGate(-1, GateBuffType::Range);
    Wake(gate);
    // The hit adds 1 to -1 and lands exactly on 0, the smallest amount that has the positive look.
    gate.BuffGateAmount(1.f);
    EXPECT_EQ(Text(gate), "+0\nRange");
    EXPECT_EQ(Look(gate), "positive");
    EXPECT_EQ(gate.GradientMeshRenderer->material().color(), gate.GatePositiveGradientMaterial);
}

// The stored level is divided by the step in whole numbers, and each full step adds the first
// amount times the multiplier. Level 7 with a step of 4 gives one step, 10 + 10 = 20; level 12
// with a step of 5 gives two, 10 + 20 = 30; level 4 with a multiplier of 2 gives 10 + 1 * 10 * 2 =
// 30.
TEST_F(GatesTest, TheAmountGrowsWithTheStoredLevelButTheTextKeepsItsFirstNumber) {
    const struct {
        int level;
        // A step of 0 means no growth, so level 9 leaves the amount at 10.
        int levelsPerStep;
        float multiplier;
        float amount;
    } cases[] = {
        {3, 4, 1, 10}, {4, 4, 1, 20}, {7, 4, 1, 20}, {8, 4, 1, 30}, {4, 4, 2, 30}, {9, 0, 1, 10}, {12, 5, 1, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", every " << c.levelsPerStep << " x" << c.multiplier);
        // Has to be stored before Wake, since the amount is already raised when it is read right
        // after waking.
        rm::PlayerPrefs::SetInt(Data::Level, c.level);
        NormalGateController& gate = MakeGate(10, GateBuffType::Range);
        gate.shouldIncreaseAmountPerLevel = true;
        gate.numOfIncreasePerLevel = c.levelsPerStep;
        gate.increasePerLevelMultiplier = c.multiplier;
        Wake(gate);
        EXPECT_FLOAT_EQ(gate.GetBuffAmount(), c.amount);
        // The text still shows the amount from before the growth, so text and GetBuffAmount differ
        // here by design of the check.
        EXPECT_EQ(Text(gate), "+10\nRange");
    }
    // Without the switch the level is ignored.
    rm::PlayerPrefs::SetInt(Data::Level, 8);
    // Level 8 is one of the levels that raised the amount above; here shouldIncreaseAmountPerLevel
    // is left as MakeGate made it.
    NormalGateController& gate = MakeGate(10, GateBuffType::Range);
    Wake(gate);
    EXPECT_FLOAT_EQ(gate.GetBuffAmount(), 10);
}

TEST_F(GatesTest, ALayeredGateCountsItsLayersDownBeforeItCanBeTaken) {
    LayerGateController& gate = MakeGate<LayerGateController>(3, GateBuffType::FireRate);
    gate.layerStepCount = 3;
    gate.isSliderActive = true;
    Wake(gate);
    EXPECT_TRUE(gate.sliderParent->gameObject().activeSelf());
    EXPECT_EQ(Text(gate), "??\n?????");
    EXPECT_EQ(Look(gate), "layer");

    // Taking the gate while layers remain is refused: it logs a message and leaves the collider
    // on, so the gate can still be hit.
    gate.DeactivateGate(true);
    EXPECT_FALSE(gate.IsDeactivated());
    EXPECT_TRUE(log.Contains("gate layer is active so gate could not be collected"));
    EXPECT_TRUE(gate.GetComponent<rm::Collider>()->enabled());

    const struct {
        float fill;
        bool sliderShown;
        const char* text;
        const char* look;
        float amount;
    } hits[] = {
        {1.f / 3, true, "??\n?????", "layer", 3},
        {2.f / 3, true, "??\n?????", "layer", 3},
        {1, false, "+3\nFire Rate", "positive", 3},
        {1, false, "+4\nFire Rate", "positive", 4},  // a plain hit: 1, whatever it carries
    };
    int n = 0;
    for (const auto& h : hits) {
        SCOPED_TRACE(testing::Message() << "hit " << ++n);
        // The 7 shows that the carried amount is ignored. With three layers the fill goes 1/3,
        // 2/3, 1; the third hit opens the gate but is spent on the layer, so the amount stays 3,
        // and the fourth adds 1 to make 4.
        gate.BuffGateAmount(7.f);
        Run(0.3);  // the fill's tween takes 0.25 s
        EXPECT_NEAR(gate.slider->fillAmount(), h.fill, 1e-5);
        EXPECT_EQ(gate.sliderParent->gameObject().activeSelf(), h.sliderShown);
        EXPECT_EQ(Text(gate), h.text);
        EXPECT_EQ(Look(gate), h.look);
        EXPECT_FLOAT_EQ(gate.GetBuffAmount(), h.amount);
    }
    // The refusal logged earlier would otherwise still be found by the last check.
    log.Clear();
    gate.DeactivateGate(true);
    EXPECT_TRUE(gate.IsDeactivated());
    EXPECT_FALSE(log.Contains("gate layer is active"));
}

TEST_F(GatesTest, ALayeredGateWithoutItsSliderHidesIt) {
    LayerGateController& gate = MakeGate<LayerGateController>(2, GateBuffType::Range);
    // With a single layer the first hit already opens the gate. That hit is used up by the layer,
    // so the text shows the untouched +2, and the hidden slider's fill stays at 0.
    gate.layerStepCount = 1;
    gate.isSliderActive = false;
    Wake(gate);
    EXPECT_FALSE(gate.sliderParent->gameObject().activeSelf());
    gate.BuffGateAmount(1.f);
    Run(0.3);
    EXPECT_FLOAT_EQ(gate.slider->fillAmount(), 0);
    EXPECT_EQ(Text(gate), "+2\nRange");
}

TEST_F(GatesTest, TakingOneGateOfAGroupRemovesTheOthersWithoutEffects) {
    rm::GameObject& group = *rm::GameObject::Create("Group");
    group.AddComponent<DoubleGateManager>();
    // release() leaves the test owning the template, which is why it is deleted at the end, after
    // the gates that point to it are gone.
    rm::GameObject* burst = rm::GameObject::CreateTemplate("Burst").release();
    NormalGateController* gates[3];
    const GateBuffType types[] = {GateBuffType::Range, GateBuffType::FireRate, GateBuffType::Speed};
    for (int i = 0; i < 3; ++i) {
        gates[i] = &MakeGate(static_cast<float>(i + 1), types[i], &group, "Gate" + std::to_string(i));
        gates[i]->GateParticle = burst;
        Wake(*gates[i]);
        EXPECT_TRUE(gates[i]->isDoubleGate);
    }
    // Without this frame the manager would not know its gates yet, and taking one would leave the
    // others standing.
    Frame();  // the manager lists its gates on its first frame
    // Takes the middle gate, so that the removal has to reach its neighbours on both sides.
    gates[1]->DeactivateGate(true);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(gates[i]->IsDeactivated());
        EXPECT_FALSE(gates[i]->GetComponent<rm::Collider>()->enabled());
    }
    EXPECT_EQ(MediumVibrations(), 1);
    int bursts = 0;
    // Counts spawned copies among the scene's roots: one burst, like the one vibration, shows that
    // the two other gates went without effects.
    for (const auto& root : scene().roots()) bursts += root->name() == "Burst";
    EXPECT_EQ(bursts, 1);
    // Each shrinks in height and is gone after 0.4 s.
    Run(0.2);
    EXPECT_LT(gates[0]->transform().localScale().y, 0.9f);
    EXPECT_FLOAT_EQ(gates[0]->transform().localScale().x, 1);
    // Together with the 0.2 s above this makes 0.5 s, past the end of the shrinking.
    Run(0.3);
    EXPECT_EQ(group.transform().childCount(), 0u);
    delete burst;
}

TEST_F(GatesTest, TheTimedRaiseAddsOncePerCooldown) {
    NormalGateController& gate = MakeGate(0, GateBuffType::Range);
    Wake(gate);
    // Called every frame for 2 s with a cooldown of 0.5 s: a raise about twice a second.
    for (int frame = 0; frame < 120; ++frame) {
        // The first argument is the cooldown in seconds and the second the amount of a raise;
        // calls made during the cooldown add nothing.
        gate.BuffGateAmount(0.5f, 2.f);
        Frame();
    }
    // The bounds allow three or four raises of 2, so the exact frame on which a cooldown ends does
    // not decide the test.
    EXPECT_GE(gate.GetBuffAmount(), 6);
    EXPECT_LE(gate.GetBuffAmount(), 8);
    // The amount grows from 0 in steps of 2, so the cast to int loses nothing.
    EXPECT_EQ(Text(gate), "+" + std::to_string(static_cast<int>(gate.GetBuffAmount())) + "\nRange");
}

}  // namespace
}  // namespace runner_gate_test
