/*
 * Builds targets, enemies and a puppet from bare objects, hits them by direct calls instead of
 * bullets, and checks tilt, bars, colliders, coins and XP. The Make helpers assemble an object
 * while it is inactive, fill in its fields, activate it and run one frame, so each test receives
 * an object already set up. A hit changes some things at once and others over time; the tests read
 * the first kind right after the call and the second after Run. XP and money are running totals,
 * which is why a test may note the value before its first hit.
 */
#include <gtest/gtest.h>

#include "platform/render/animator.h"
#include "shootables/enemy_controller.h"
#include "shootables/puppet_stickman_controller.h"
#include "shootables/shoot_target_controller.h"
#include "shootables_fixture.h"

namespace {

using shootables_test::ShootablesTest;

class TargetsTest : public ShootablesTest {
protected:
    TargetsTest() { AddHud(); }

    // The health given here matters for a finite target; tests of infinite ones pass 0.
    ShootTargetController& MakeTarget(bool infinite, int health) {
        rm::GameObject& root = *rm::GameObject::Create("Target");
        root.SetActive(false);
        root.SetTag("ShootTarget");
        Trigger(root);
        auto& target = root.AddComponent<ShootTargetController>();
        target.infiniteHealth = infinite;
        target.targetHealth = health;
        target.isMovingObstacle = false;
        target.rotateObject = &Child(root, "Board");
        target.xpPosition = &Child(root, "XP");
        target.slider = &Bar(root, "Health");
        root.SetActive(true);
        // Lets the target finish its start-up before the test hits it or reads its bar.
        Frame();
        return target;
    }
    // Degrees about the x axis, 0 for an upright board and 90 for one lying flat.
    static float Tilt(const ShootTargetController& t) { return t.rotateObject->transform().localEulerAngles().x; }
    static bool BarShown(const ShootTargetController& t) { return t.slider->gameObject().activeInHierarchy(); }

    EnemyController& MakeEnemy(float health) {
        rm::GameObject& root = *rm::GameObject::Create("Enemy");
        root.SetActive(false);
        root.SetTag("Enemy");
        root.transform().SetPosition({0, 0, 50});
        Trigger(root);
        root.AddComponent<rm::Animator>();
        auto& enemy = root.AddComponent<EnemyController>();
        enemy.enemyHealth = health;
        // The fixture keeps the coin template; the enemy is handed a plain pointer to it.
        enemy.moneyPrefab = coin.get();
        enemy.lifeSlider = &Bar(root, "Life");
        root.SetActive(true);
        Frame();
        return enemy;
    }
};

TEST_F(TargetsTest, AFiniteTargetTipsByThirdsAndFallsFlatOnItsLastHit) {
    ShootTargetController& target = MakeTarget(false, 3);
    EXPECT_TRUE(BarShown(target));
    // With a health of 3 each hit tips the board by 90 / 3 = 30 degrees and takes a third off the
    // bar. The last hit hides the bar instead of emptying it, so its fill stays at 1/3, and the
    // collider goes off with it.
    struct Step { float tilt; float fill; bool standing; } const steps[] = {
        {30, 2.f / 3, true}, {60, 1.f / 3, true}, {90, 1.f / 3, false}};
    for (const Step& s : steps) {
        target.AdjustTarget();
        Run(0.3);
        EXPECT_NEAR(Tilt(target), s.tilt, 0.1) << s.tilt;
        EXPECT_NEAR(target.slider->fillAmount(), s.fill, 1e-5) << s.tilt;
        EXPECT_EQ(BarShown(target), s.standing) << s.tilt;
        EXPECT_EQ(Collides(target.gameObject()), s.standing) << s.tilt;
    }
    // The hit counter is back at 0 once the target has fallen, not left at 3.
    EXPECT_EQ(target.shootAmount, 0);
    EXPECT_FLOAT_EQ(XP(), 3);  // the falling hit gives its XP too
}

TEST_F(TargetsTest, AnInfiniteTargetWobblesBackEveryTimeAndNeverFalls) {
    ShootTargetController& target = MakeTarget(true, 0);
    EXPECT_FALSE(BarShown(target));
    // The next hit comes after 0.05 s, while the board is still tilted, so wobbles overlap. If
    // they added up, the board would not be back at 0 after the pause that follows the loop.
    for (int i = 0; i < 20; ++i) {
        target.AdjustTarget();
        Run(0.05);
        EXPECT_GT(Tilt(target), 1) << "mid-wobble on hit " << i;
    }
    Run(0.3);
    EXPECT_NEAR(Tilt(target), 0, 0.1);
    EXPECT_TRUE(Collides(target.gameObject()));
    EXPECT_FLOAT_EQ(XP(), 20);
    EXPECT_EQ(target.shootAmount, 0);
}

TEST_F(TargetsTest, TouchingATargetLaysItFlat) {
    ShootTargetController& target = MakeTarget(true, 0);
    // Needs no hits and works on an infinite target too, which shooting cannot bring down.
    target.CloseTarget();
    Run(0.2);
    EXPECT_NEAR(Tilt(target), 90, 0.1);
}

TEST_F(TargetsTest, AnEnemyWalksWhenHurtSpillsCoinsPerDamageAndDiesAtZeroHealth) {
    EnemyController& enemy = MakeEnemy(3);
    auto& animator = *enemy.gameObject().GetComponent<rm::Animator>();
    const float before = Money();

    // Damage of 1.5 out of 3 leaves half the bar and spills two coins. Coins, walking flag and bar
    // are checked with no frame between, so they must be done when the call returns.
    enemy.GetShot(1.5f);
    EXPECT_EQ(CountNamed("Coin"), 2);
    EXPECT_TRUE(enemy.isWalking);
    EXPECT_TRUE(animator.GetBool("Walk"));
    EXPECT_FLOAT_EQ(enemy.lifeSlider->fillAmount(), 0.5f);
    Run(0.5);
    EXPECT_LT(enemy.transform().position().z, 50);  // on its way towards the character

    // Total damage is now exactly the health of 3, and reaching zero is enough to die.
    enemy.GetShot(1.5f);
    EXPECT_EQ(CountNamed("Coin"), 4);
    EXPECT_TRUE(enemy.isDead);
    EXPECT_TRUE(animator.IsTriggerSet("Dead"));
    EXPECT_FALSE(enemy.lifeSlider->gameObject().activeInHierarchy());
    EXPECT_FALSE(Collides(enemy.gameObject()));
    // Taken at the moment of death, to show after two more seconds that the walk has ended.
    const float stoppedAt = enemy.transform().position().z;

    enemy.GetShot(1.5f);  // the dead take no more hits
    EXPECT_EQ(CountNamed("Coin"), 4);
    Run(2);
    EXPECT_FLOAT_EQ(enemy.transform().position().z, stoppedAt);
    EXPECT_EQ(CountNamed("Coin"), 0);  // every coin counted on landing
    EXPECT_FLOAT_EQ(Money() - before, 4);
}

TEST_F(TargetsTest, AnEnemyBlocksTheCharacterTwiceAtMost) {
    // A fresh enemy for each count: one touch leaves its collider on, the second turns it off, and
    // a third must not turn it on again.
    for (int touches : {1, 2, 3}) {
        EnemyController& enemy = MakeEnemy(10);
        for (int i = 0; i < touches; ++i) enemy.IncrementPlayerHitAmount();
        EXPECT_EQ(Collides(enemy.gameObject()), touches < 2) << touches;
    }
}

TEST_F(TargetsTest, ANonWalkingEnemyStaysAndFlinchesBackToItsScale) {
    EnemyController& enemy = MakeEnemy(10);
    // Set after the enemy is already active, so this test relies on the flag being read when the
    // hit comes.
    enemy.walkingEnemy = false;
    enemy.GetShot(1);
    Run(0.2);
    EXPECT_FALSE(enemy.isWalking);
    // A flinch takes the size down to 0.9. Starting the next one from there would lead to 0.81, so
    // the second hit has to put the scale back to 1 first.
    EXPECT_NEAR(enemy.transform().localScale().x, 0.9f, 1e-4);
    enemy.GetShot(1);
    EXPECT_FLOAT_EQ(enemy.transform().localScale().x, 1);  // each hit starts from the real size
    EXPECT_FLOAT_EQ(enemy.transform().position().z, 50);
}

TEST_F(TargetsTest, APuppetThrowsThreePartsAHitAndTheTouchGathersThemAll) {
    rm::GameObject& root = *rm::GameObject::Create("Puppet");
    root.SetActive(false);
    root.SetTag("Puppet");
    root.transform().SetPosition({0, 0, 30});
    Trigger(root);
    auto& puppet = root.AddComponent<PuppetStickmanController>();
    rm::GameObject& ground = *rm::GameObject::Create("Ground");
    for (float x : {-2.f, 0.f, 2.f}) {
        rm::GameObject& marker = Child(ground, "Marker");
        // The markers are placed apart in x and at height 0, the height at which the thrown parts
        // are checked later.
        marker.transform().SetLocalPosition({x, 0, 30});
        marker.AddComponent<rm::MeshRenderer>();
        puppet.groundPositions.emplace_back(&marker);
    }
    // Kept in a local for the whole test, since the puppet's list gets a plain pointer to the
    // template.
    auto part = rm::GameObject::CreateTemplate("Part");
    puppet.randomParts.emplace_back(part.get());
    puppet.pivotPoint = &Child(root, "Pivot");
    puppet.partThrowingPosition = &Child(root, "Hand");
    root.SetActive(true);
    Frame();
    for (const auto& marker : puppet.groundPositions)
        EXPECT_FALSE(marker->GetComponent<rm::MeshRenderer>()->enabled());

    // Hits come 0.1 s apart, so later throws begin while earlier parts may still be in the air.
    // Four hits of three parts make the 12 expected.
    for (int hit = 0; hit < 4; ++hit) {
        puppet.AdjustTarget();
        Run(0.1);
    }
    Run(0.6);
    ASSERT_EQ(puppet.throwedParts.size(), 12u);
    for (const auto& thrown : puppet.throwedParts) {
        // Parts end up under the markers' parent, not under the puppet that threw them.
        EXPECT_EQ(thrown->transform().parent(), &ground.transform());
        EXPECT_NEAR(thrown->transform().position().y, 0, 1e-3);  // landed on a marker
    }
    EXPECT_NEAR(puppet.pivotPoint->transform().localEulerAngles().x, 0, 0.1);

    EXPECT_FLOAT_EQ(XP(), 0);  // hits alone give nothing
    puppet.CollectAllParts();
    Run(0.3);
    // One XP for each of the 12 parts, paid when they are gathered.
    EXPECT_FLOAT_EQ(XP(), 12);
    EXPECT_EQ(CountNamed("Part"), 0);
    EXPECT_FALSE(Collides(root));
    // 270 is how -90 degrees reads in the range from 0 to 360: the puppet falls the opposite way
    // to a target board, which ends at 90.
    EXPECT_NEAR(puppet.pivotPoint->transform().localEulerAngles().x, 270, 0.1);
}

}  // namespace
