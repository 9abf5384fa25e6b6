#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "player/player_test_rig.h"
#include "shootables/shooter_gate_controller.h"

namespace rm::test {
namespace {

// Bullets fired straight from the shooting point: range 10 along +z at 20 units a second.
class BulletTest : public PlayerTest {
protected:
    BulletTest() {
        game->additionalRange = 10;
        game->bulletSpeed = 20;
        game->splineFollowerSpeed = 0;
        damageText = GameObject::CreateTemplate("DamageText");
        damageText->AddComponent<TextMesh3D>();
        game->damageText = damageText.get();
    }
    BulletPool& Pool(std::size_t i = 0) { return *pools[i]->ThrowablePool; }
    /// Takes a bullet from pool I and flies it from FROM for RANGE units along +z.
    Throwable& Fly(const Vec3& from, int level = 0, std::size_t i = 0, float range = 10) {
        Throwable* b = Pool(i).Take().get();
        b->MoveTowards(from, from + Vec3(0, 0, range), 20, level, static_cast<int>(Ease::Linear), false);
        return *b;
    }
    std::unique_ptr<GameObject> damageText;
};

TEST_F(BulletTest, ABulletThatReachesItsRangeGoesBackToItsPool) {
    Throwable& b = Fly({0, 1, 0});
    EXPECT_EQ(b.transform().parent(), nullptr);  // flies on its own
    EXPECT_FALSE(b.InPool);
    engine.RunFor(0.45);
    EXPECT_TRUE(b.gameObject().activeSelf());
    EXPECT_GT(b.transform().position().z, 8.f);
    engine.RunFor(0.1);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_TRUE(b.InPool);
    EXPECT_NEAR(b.transform().position().z, 10.f, 1e-3f);  // rests where it stopped
    EXPECT_EQ(Pool().CountInactive(), 1u);
    EXPECT_EQ(Pool().CountActive(), 0u);
    Frame();
    EXPECT_EQ(pools[0]->InactiveCount, 1);
    EXPECT_EQ(pools[0]->ActiveCount, 0);
}

TEST_F(BulletTest, EachAmmoLevelShowsItsModelAndDealsOneMore) {
    for (int level = 0; level < kModels; ++level) {
        Throwable& b = Fly({0, 1, 0}, level);
        EXPECT_FLOAT_EQ(b.Damage(), static_cast<float>(level + 1));
        for (int m = 0; m < kModels; ++m)
            EXPECT_EQ(b.transform().GetChild(static_cast<std::size_t>(m))->gameObject().activeSelf(), m == level);
        engine.RunFor(0.6);
    }
}

// Nothing is made before the first shot; each shot that finds no resting bullet makes one, and a
// returned bullet is used again.
TEST_F(BulletTest, BulletsAreMadeOnlyWhenNoneRestsAndThenReused) {
    EXPECT_EQ(Pool().CountAll(), 0u);
    EXPECT_EQ(pools[0]->gameObject().childCount(), 0u);
    Throwable& first = Fly({0, 1, 0});
    Throwable& second = Fly({2, 1, 0});
    EXPECT_NE(&first, &second);
    EXPECT_EQ(Pool().CountAll(), 2u);
    engine.RunFor(0.6);
    Throwable& again = Fly({0, 1, 0});
    EXPECT_TRUE(&again == &first || &again == &second);
    EXPECT_EQ(Pool().CountAll(), 2u);
}

// With two shooting points, each pool takes back only the bullets it made.
TEST_F(BulletTest, ABulletGoesBackOnlyToThePoolThatMadeIt) {
    GameObject* point = GameObject::Create("ShootPoint2", &guns[0]->transform());
    ThrowablePoolManager& second = point->AddComponent<ThrowablePoolManager>();
    second.ThrowablePrefab = bulletTemplate->GetComponent<Throwable>();
    pools.push_back(&second);  // pools[1] is the hidden second gun's
    Throwable& mine = Fly({0, 1, 0}, 0, 0);
    Throwable& theirs = Fly({2, 1, 0}, 0, 2);
    engine.RunFor(0.6);
    EXPECT_EQ(Pool(0).CountInactive(), 1u);
    EXPECT_EQ(Pool(2).CountInactive(), 1u);
    EXPECT_EQ(Pool(0).CountActive() + Pool(2).CountActive(), 0u);
    EXPECT_EQ(mine.throwablePool.get(), &Pool(0));
    EXPECT_EQ(theirs.throwablePool.get(), &Pool(2));
    EXPECT_EQ(mine.transform().parent(), nullptr);
}

TEST_F(BulletTest, PastMaxCapacityAReturnedBulletIsDestroyedWithALogLine) {
    GameObject* point = GameObject::Create("SmallPoint");
    point->SetActive(false);
    ThrowablePoolManager& small = point->AddComponent<ThrowablePoolManager>();
    small.ThrowablePrefab = bulletTemplate->GetComponent<Throwable>();
    small.maxCapacity = 1;
    point->SetActive(true);
    Throwable& kept = *small.ThrowablePool->Take().get();
    const Ref<Throwable> extra = small.ThrowablePool->Take().get();
    Throwable::OnMovementCompleted.Raise(kept, small.ThrowablePool.get());
    EXPECT_FALSE(log.Contains("destroyed because max number of objects reached."));
    Throwable::OnMovementCompleted.Raise(*extra, small.ThrowablePool.get());
    EXPECT_TRUE(log.Contains("Bullet destroyed because max number of objects reached."));
    Frame();
    EXPECT_FALSE(extra);
    EXPECT_EQ(small.ThrowablePool->CountInactive(), 1u);
}

// A hit sends the bullet back before the struck object hears of it, and the number still shows
// where the bullet was (a gate's 2 units further along +z).
TEST_F(BulletTest, AGateHitReturnsTheBulletFirstThenCountsAndShowsTheNumber) {
    GameObject& gateObject = Obstacle("Gate", "Gate", {0, 1, 5}, {4, 4, 0.5f});
    ShooterGateController& gate = gateObject.AddComponent<ShooterGateController>();
    gate.isMovingGate = false;
    Frame();
    const float before = gate.BuffAmount;
    float atReturn = -1;
    bool returnedFirst = false;
    rm::Subscriptions listening;
    listening.Add(Throwable::OnMovementCompleted, [&](Throwable& b, BulletPool*) {
        atReturn = gate.BuffAmount;
        returnedFirst = !b.gameObject().activeSelf();
    });
    Throwable& b = Fly({0, 1, 0}, 2);
    engine.RunFor(0.4);
    listening.Reset();
    EXPECT_TRUE(returnedFirst);           // the pool took it before the gate counted
    EXPECT_FLOAT_EQ(atReturn, before);
    EXPECT_FLOAT_EQ(gate.BuffAmount, before + 3);
    EXPECT_TRUE(b.InPool);
    EXPECT_LT(b.transform().position().z, 5.f);

    GameObject* number = nullptr;
    for (const auto& o : scene().roots())
        if (o->name() == "DamageText") number = o.get();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<TextMesh3D>()->text(), " + 3 ");  // no suffix: a trailing blank
    EXPECT_NEAR(number->transform().position().z, b.transform().position().z + 2, 0.05f);
}

TEST_F(BulletTest, ABulletFliesThroughWhatItDoesNotShootAndStopsAtTheRoadEnd) {
    Obstacle("Wall", "Wall", {0, 1, 3});
    Obstacle("Coin", "Collectable", {0, 1, 4});
    Obstacle("RoadEnd", "RoadEnd", {0, 1, 7});
    Throwable& b = Fly({0, 1, 0});
    engine.RunFor(0.45);
    EXPECT_TRUE(b.InPool);
    EXPECT_GT(b.transform().position().z, 6.f);
    EXPECT_LT(b.transform().position().z, 7.5f);
}

// A bullet in flight when its shooting point goes has no pool to rest in: it is removed.
TEST_F(BulletTest, ABulletWhosePoolIsGoneIsRemovedWhenItsFlightEnds) {
    const Ref<Throwable> b = &Fly({0, 1, 0});
    Destroy(&pools[0]->gameObject());
    engine.RunFor(0.6);
    EXPECT_FALSE(b);
}

}  // namespace
}  // namespace rm::test
