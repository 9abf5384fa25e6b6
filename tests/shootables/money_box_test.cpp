/*
 * Checks two kinds of money box. The first scatters coins on the ground at each shot and pays for
 * them only when GetAllMoneyReward is called. The second loses sand parts to a magnet at each
 * CollectPart call and pays its stored coins once no part is left. Coins and parts move over time,
 * so each step is followed by a run long enough for them to arrive before money or positions are
 * compared.
 */
#include <gtest/gtest.h>

#include "player/magnet_controller.h"
#include "shootables/money_box_controller.h"
#include "shootables/sand_money_box_controller.h"
#include "shootables_fixture.h"

namespace {

using shootables_test::ShootablesTest;

class MoneyBoxTest : public ShootablesTest {
protected:
    MoneyBoxController& MakeBox() {
        rm::GameObject& root = *rm::GameObject::Create("MoneyBox");
        // Switched on only when the prefab, body and lid are set.
        root.SetActive(false);
        root.SetTag("CollectMoney");
        root.transform().SetPosition({0, 0, 60});
        Trigger(root);
        auto& box = root.AddComponent<MoneyBoxController>();
        box.moneyPrefab = coin.get();
        rm::GameObject& body = Child(root, "Body");
        body.SetTag("MoneyBox");
        body.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        box.moneyBox = &body;
        box.upperPart = &Child(body, "Lid");
        root.SetActive(true);
        Frame();
        return box;
    }
    SandMoneyBoxController& MakeSandBox(int parts, int power, int coins) {
        rm::GameObject& root = *rm::GameObject::Create("SandMoneyBox");
        root.SetActive(false);
        root.SetLayer(12);
        root.AddComponent<rm::BoxCollider>();
        auto& box = root.AddComponent<SandMoneyBoxController>();
        box.casePower = power;
        for (int i = 0; i < parts; ++i) box.bodyParts.emplace_back(&Child(root, "Sand"));
        rm::GameObject& stored = Child(root, "Money");
        // Copies of the coin template are placed before the box is switched on, so they are there
        // when it starts. Their number is independent of the number of sand parts.
        for (int i = 0; i < coins; ++i) rm::Instantiate(*coin, &stored.transform());
        box.moneyParent = &stored;
        box.slider = &Bar(root, "Progress");
        root.SetActive(true);
        Frame();
        return box;
    }
    Core::MagnetController& MakeMagnet() {
        rm::GameObject& m = *rm::GameObject::Create("Magnet");
        m.transform().SetPosition({0, 30, -200});
        return m.AddComponent<Core::MagnetController>();
    }
};

TEST_F(MoneyBoxTest, EachShotScattersCoinsByItsDamageAndArrivalCollectsThemAll) {
    MoneyBoxController& box = MakeBox();
    const float before = Money();
    box.SpreadMoney(2.5f);
    box.SpreadMoney(1);
    Run(0.6);
    // A fraction of damage yields a whole coin: 2.5 and 1 make four coins, where cutting the
    // fraction off would make three.
    ASSERT_EQ(box.collectedMoney.size(), 4u);
    for (const auto& c : box.collectedMoney) {
        EXPECT_EQ(c->transform().parent(), &box.transform());
        EXPECT_NEAR(c->transform().localPosition().y, -0.3f, 1e-4);
    }
    // Both shots came before any frame, yet the body shrinks once, from 1.5 to 1.2 and not to 0.9.
    EXPECT_NEAR(box.moneyBox->transform().localScale().x, 1.2f, 1e-4);  // squashed by 0.3
    // Angles are read back from 0 to 360, so a lid tilted by -20 degrees shows as 340.
    EXPECT_NEAR(box.upperPart->transform().localEulerAngles().x, 340, 0.1);
    EXPECT_FLOAT_EQ(Money(), before);  // lying on the ground is not money yet

    box.GetAllMoneyReward();
    Run(0.6);
    EXPECT_FLOAT_EQ(Money() - before, 4);
    EXPECT_TRUE(box.collectedMoney.empty());
    EXPECT_FALSE(box.moneyBox->activeSelf());
    EXPECT_FALSE(Collides(box.gameObject()));
}

TEST_F(MoneyBoxTest, AnUnshotBoxReachedGivesNothingAndGoes) {
    MoneyBoxController& box = MakeBox();
    const float before = Money();
    // With no coins on the ground the box must still close and stop colliding, not wait for a coin
    // to arrive.
    box.GetAllMoneyReward();
    Run(0.6);
    EXPECT_FLOAT_EQ(Money(), before);
    EXPECT_FALSE(box.moneyBox->activeSelf());
    EXPECT_FALSE(Collides(box.gameObject()));
}

TEST_F(MoneyBoxTest, SandBoxesGiveUpTheirShareOfPartsPerTouch) {
    // The share per touch is parts divided by power, truncated. For 10 and 3 it is 3, so three
    // touches take nine parts and the fourth takes the one left. For 4 and 1 the first touch takes
    // all, and the second finds nothing more.
    struct Case { int parts; int power; std::vector<int> pulledAfterTouch; bool emptied; } const cases[] = {
        {10, 3, {3, 6, 9, 10}, true},
        {2, 3, {0, 0, 0, 0}, false},  // the share is 0: never emptied
        {4, 1, {4, 4}, true},
    };
    for (const Case& c : cases) {
        Core::MagnetController& magnet = MakeMagnet();
        SandMoneyBoxController& box = MakeSandBox(c.parts, c.power, 10);
        for (std::size_t touch = 0; touch < c.pulledAfterTouch.size(); ++touch) {
            box.CollectPart(magnet);
            Run(0.2);
            EXPECT_EQ(box.partCounter, c.pulledAfterTouch[touch]) << c.parts << "/" << c.power << " touch " << touch;
            // The bar shows the part of the sand already pulled, 3 of 10 being 0.3. The cast keeps
            // the division from truncating to 0.
            EXPECT_NEAR(box.slider->fillAmount(), box.partCounter / static_cast<float>(c.parts), 1e-5);
        }
        EXPECT_EQ(box.isCollected, c.emptied);
        EXPECT_EQ(Collides(box.gameObject()), !c.emptied);
    }
}

TEST_F(MoneyBoxTest, ASandBoxPaysOnlyTheCoinsItHolds) {
    Core::MagnetController& magnet = MakeMagnet();
    // Ten parts at power 2 go five per touch, so two touches empty the box and the third must
    // change nothing. Its four coins pay 4, whatever the number of parts.
    SandMoneyBoxController& box = MakeSandBox(10, 2, 4);
    const float before = Money();
    for (int touch = 0; touch < 3; ++touch) {
        box.CollectPart(magnet);
        Run(0.3);
    }
    // Extra time for the last parts and coins to arrive before the totals are read.
    Run(0.6);
    EXPECT_TRUE(box.isCollected);
    EXPECT_FLOAT_EQ(Money() - before, 4);
    for (const auto& part : box.bodyParts) {
        EXPECT_EQ(part->transform().parent(), &magnet.transform());
        EXPECT_FALSE(part->activeSelf());
    }
}

}  // namespace
