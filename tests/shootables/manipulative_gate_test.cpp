/*
 * Checks a gate that is held shut by chains. While it is locked, each ThrowNextChain call lowers
 * its power and takes off a fixed share of the chains. The hit that uses up the power unlocks it,
 * and from then on the same call raises the buff amount instead. DeactivateGate pays that amount
 * to the game controller, once, and only after the unlock. What a call does therefore depends on
 * the hits before it, so the tests count them exactly.
 */
#include <gtest/gtest.h>

#include "player/magnet_controller.h"
#include "shootables/manipulative_gate_controller.h"
#include "shootables_fixture.h"

namespace {

using shootables_test::ShootablesTest;

class ManipulativeGateTest : public ShootablesTest {
protected:
    ManipulativeGateController& MakeGate(int chains, float power, GateBuffType type = GateBuffType::Capacity,
                                         float amount = 0) {
        rm::GameObject& root = *rm::GameObject::Create("ChainedGate");
        // Inactive until every field is set, because the share per hit is worked out from the
        // chains and power given here.
        root.SetActive(false);
        root.SetTag("ManipulativeGate");
        root.transform().SetPosition({0, 0, 40});
        root.AddComponent<rm::BoxCollider>();
        auto& gate = root.AddComponent<ManipulativeGateController>();
        gate.gatePower = power;
        gate.gateBuffType = type;
        gate.gateBuffAmount = amount;
        for (int i = 0; i < chains; ++i) gate.gateChains.emplace_back(&Child(root, "Chain"));
        // The only landing spot, so a test knows where a thrown chain must end. It is not a child
        // of the gate.
        rm::GameObject& spot = *rm::GameObject::Create("ChainSpot");
        spot.transform().SetPosition({3, 0, 40});
        gate.chainGroundPositions.emplace_back(&spot);
        rm::GameObject& counter = Child(root, "Counter");
        gate.counterObject = &counter;
        gate.gatePowerText = &Label(counter, "Power");
        gate.gateBuffText = &Label(root, "Kind");
        gate.gateBuffAmountText = &Label(root, "Amount");
        rm::GameObject& head = Child(root, "Head");
        head.SetTag("GateHead");
        Trigger(head);
        gate.gateHead = &head;
        root.SetActive(true);
        // Lets the gate start, so the share per hit and the texts can be read on return.
        Frame();
        return gate;
    }
    Core::MagnetController& MakeMagnet() {
        rm::GameObject& m = *rm::GameObject::Create("Magnet");
        m.transform().SetPosition({0, 30, -200});  // well away from the gate: no ray of its own
        return m.AddComponent<Core::MagnetController>();
    }
    // Counts the chains still showing. The list size is not enough, because the unlock hides the
    // remaining chains but keeps them in the list.
    static int Attached(const ManipulativeGateController& gate) {
        int n = 0;
        for (const auto& chain : gate.gateChains) n += chain->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(ManipulativeGateTest, ChainsLeaveByTheirShareAndTheRestVanishAtUnlock) {
    // The share is chains divided by power, truncated: 10 / 5 = 2, 10 / 20 = 0 and 7 / 2 = 3.
    struct Case { int chains; float power; int perHit; } const cases[] = {
        {10, 5, 2},   // the fifth power point unlocks with two chains still on
        {10, 20, 0},  // the share truncates to nothing: all ten stay until the unlock
        {7, 2, 3},
    };
    for (const Case& c : cases) {
        ManipulativeGateController& gate = MakeGate(c.chains, c.power);
        EXPECT_EQ(gate.removeChainCountPerHit, c.perHit);
        const int hitsToUnlock = static_cast<int>(c.power);
        // Stops one hit short of the unlock. With 10 chains and power 5, four hits leave 10 - 4 *
        // 2 = 2 chains and a power text of "1".
        for (int hit = 1; hit < hitsToUnlock; ++hit) {
            gate.ThrowNextChain(1);
            const int left = std::max(c.chains - hit * c.perHit, 0);
            EXPECT_EQ(static_cast<int>(gate.gateChains.size()), left) << c.chains << "/" << c.power;
            EXPECT_EQ(gate.gatePowerText->text(), std::to_string(hitsToUnlock - hit));
        }
        // Taken before the unlocking hit, which must not change it: two chains in the first case,
        // ten in the second and four in the third.
        const std::size_t before = gate.gateChains.size();
        gate.ThrowNextChain(1);
        EXPECT_TRUE(gate.isUnlocked);
        EXPECT_EQ(gate.gateChains.size(), before);  // hidden, not removed
        EXPECT_EQ(Attached(gate), 0);
        EXPECT_FALSE(gate.counterObject->activeSelf());
        EXPECT_TRUE(gate.gateBuffText->gameObject().activeSelf());
        EXPECT_TRUE(gate.gateBuffAmountText->gameObject().activeSelf());
        EXPECT_EQ(gate.gateBuffAmountText->text(), "0");  // the unlocking hit adds nothing
    }
}

TEST_F(ManipulativeGateTest, ShotOffChainsLandOnTheGroundAtTheTopLevel) {
    ManipulativeGateController& gate = MakeGate(10, 5);
    // Held separately, because the hit takes the chain out of the gate's list.
    rm::Ref<rm::GameObject> first = gate.gateChains.front();
    gate.ThrowNextChain(1);
    // The chain is detached at the hit itself, before it has flown anywhere.
    EXPECT_EQ(first->transform().parent(), nullptr);
    Run(1.1);
    EXPECT_NEAR(rm::math::Distance(first->transform().position(), {3, 0, 40}), 0, 1e-3);
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(ManipulativeGateTest, ABulletLowersThePowerByItsWholeDamage) {
    ManipulativeGateController& gate = MakeGate(10, 5);
    // 2.9 becomes 2, so the power goes from 5 to 3 and not to 2.1.
    gate.ThrowNextChain(static_cast<int>(2.9f));  // as the bullet truncates it
    EXPECT_FLOAT_EQ(gate.gatePower, 3);
    EXPECT_EQ(gate.gatePowerText->text(), "3");
}

TEST_F(ManipulativeGateTest, MagnetChainsFlyIntoTheMagnetOneByOne) {
    Core::MagnetController& magnet = MakeMagnet();
    ManipulativeGateController& gate = MakeGate(10, 5);
    // One hit frees 10 / 5 = 2 chains, taken from the front. They are copied first because the
    // call removes them from the list.
    std::vector<rm::Ref<rm::GameObject>> leaving(gate.gateChains.begin(), gate.gateChains.begin() + 2);
    gate.ThrowNextChain(1, magnet);
    // After one frame only the first chain is checked, since the second may follow later.
    Frame();
    EXPECT_EQ(leaving[0]->transform().parent(), &magnet.transform());
    Run(1);
    for (const auto& chain : leaving) {
        EXPECT_EQ(chain->transform().parent(), &magnet.transform());
        EXPECT_FALSE(chain->activeSelf());
    }
}

TEST_F(ManipulativeGateTest, AnUnlockedCapacityGateCountsUpAndPaysOnceWhenReached) {
    Core::MagnetController& magnet = MakeMagnet();
    // With power 1 a single hit unlocks the gate, so every later hit goes to the amount.
    ManipulativeGateController& gate = MakeGate(4, 1, GateBuffType::Capacity, 0);

    gate.DeactivateGate(true);  // still locked: the character passes without a buff
    EXPECT_FALSE(gate.isDeactivated);
    EXPECT_EQ(game->additionalCapacity, 0);

    gate.ThrowNextChain(1, magnet);  // unlocks
    // The unlocking hit added nothing, so the count starts at +1 with the hit after it.
    for (const char* text : {"+1", "+2", "+3"}) {
        gate.ThrowNextChain(1, magnet);
        EXPECT_EQ(gate.gateBuffAmountText->text(), text);
    }
    // Called twice on purpose: a second payment would make the capacity 6 instead of 3.
    gate.DeactivateGate(true);
    gate.DeactivateGate(true);
    EXPECT_EQ(game->additionalCapacity, 3);
    // Both colliders are off at once, so nothing can touch the gate again, while the head is
    // hidden only after its closing time has run.
    EXPECT_FALSE(Collides(gate.gameObject()));
    EXPECT_FALSE(Collides(*gate.gateHead));
    Run(0.6);
    EXPECT_FALSE(gate.gateHead->activeSelf());
}

TEST_F(ManipulativeGateTest, EachKindPaysThroughItsUpgrade) {
    // Range pays its amount in full, 6 for 6, while fire rate pays a third, 6 / 3 = 2. Speed
    // changes neither value and leaves the log line instead.
    struct Case { GateBuffType type; float amount; float range; float fireRate; bool logged; } const cases[] = {
        {GateBuffType::Range, 6, 6, 0, false},
        {GateBuffType::FireRate, 6, 0, 2, false},
        {GateBuffType::Speed, 6, 0, 0, true},
    };
    for (const Case& c : cases) {
        // All cases share one game controller and one log, so what an earlier case paid or logged
        // must be wiped first.
        game->additionalRange = 0;
        game->additionalFireRate = 0;
        log.Clear();
        ManipulativeGateController& gate = MakeGate(2, 1, c.type, c.amount);
        EXPECT_EQ(gate.gateBuffText->text(), GateBuffTypeName(c.type));
        gate.ThrowNextChain(1);
        gate.DeactivateGate(true);
        EXPECT_FLOAT_EQ(game->additionalRange, c.range);
        EXPECT_FLOAT_EQ(game->additionalFireRate, c.fireRate);
        EXPECT_EQ(log.Contains("Girdi ama updateleyemedi"), c.logged);
    }
}

TEST_F(ManipulativeGateTest, ANegativeAmountKeepsItsOwnSign) {
    ManipulativeGateController& gate = MakeGate(2, 1, GateBuffType::Range, -3);
    gate.ThrowNextChain(1);
    // Each hit adds one to -3. Only a value above zero gets a plus sign, so zero is shown bare.
    for (const char* text : {"-2", "-1", "0", "+1"}) {
        gate.ThrowNextChain(1);
        EXPECT_EQ(gate.gateBuffAmountText->text(), text);
    }
}

}  // namespace
