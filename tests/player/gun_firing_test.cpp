#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/time.h"
#include "player/player_test_rig.h"

namespace rm::test {
namespace {

using GunTest = PlayerTest;

float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

bool IsOpen(const GunController& gun) {
    return Distance(gun.magazine->transform().localPosition(), gun.magazineOpenPosition->transform().localPosition()) <
           1e-4f;
}
bool IsClosed(const GunController& gun) {
    return Distance(gun.magazine->transform().localPosition(), gun.initialMagazinePosition) < 1e-4f &&
           Distance(gun.magazine->transform().localEulerAngles(), Vec3(0, 0, 0)) < 1e-2f;
}
int ActiveSlots(const GunController& gun) {
    int n = 0;
    for (std::size_t i = 0; i < gun.SlotCount(); ++i) n += gun.Slot(i)->activeSelf();
    return n;
}

TEST(ShotIntervalTest, IsOneOver1Point1ToTheFireRate) {
    const std::pair<float, float> cases[] = {{0, 1.f}, {5, 0.6209f}, {10, 0.3855f}, {14, 0.2633f}};
    for (const auto& [rate, seconds] : cases) EXPECT_NEAR(Shooter::ShotInterval(rate), seconds, 1e-4f) << rate;
}

TEST_F(GunTest, TheGunLevelPicksItsModelAndALevelBeyondThemPicksTheLast) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {7, 1}};
    for (const auto& [level, model] : cases) {
        player->SetCurrentGun(level);
        EXPECT_EQ(player->currentGun.get(), &guns[static_cast<std::size_t>(model)]->gameObject()) << level;
        for (std::size_t g = 0; g < guns.size(); ++g)
            EXPECT_EQ(guns[g]->gameObject().activeSelf(), static_cast<int>(g) == model) << level;
        EXPECT_TRUE(IsOpen(*guns[static_cast<std::size_t>(model)]));
        EXPECT_FALSE(guns[static_cast<std::size_t>(model)]->gunMagnet->activeSelf());
        EXPECT_EQ(ActiveSlots(*guns[static_cast<std::size_t>(model)]), 0);
    }
}

TEST_F(GunTest, ChangingGunDuringTheLevelClosesTheMagazineOnlyWhenBulletsAreHeld) {
    player->UpgradeGun(1);
    EXPECT_TRUE(IsOpen(*guns[1]));
    Load(2);
    player->UpgradeGun(0);
    engine.RunFor(0.05);
    EXPECT_TRUE(IsClosed(*guns[0]));
    EXPECT_EQ(player->ammoLevelsList.size(), 2u);
}

// Five pieces into three slots: piece n goes to slot n while n is a slot, the rest to slot 0; every
// piece counts as a bullet and each arrival shows one more slot.
TEST_F(GunTest, PiecesBeyondTheSlotsGoToTheFirstSlotAndStillCount) {
    const int expectedSlot[] = {1, 2, 0, 0, 0};
    std::vector<Ref<GameObject>> pieces;
    for (int i = 0; i < 5; ++i) {
        GameObject& piece = Piece(i % 3);
        pieces.push_back(&piece);
        player->MoveAmmoToHolder(piece, 1.f);
    }
    EXPECT_EQ(player->ammoLevelsList, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(player->capacityText->text(), "5/" + std::to_string(game->GetCurrentCapacity()));
    engine.RunFor(0.999);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_TRUE(pieces[i]);
        EXPECT_EQ(pieces[i]->parent(), &guns[0]->magazine.get()[0]);
        const Vec3 slot = guns[0]->Slot(static_cast<std::size_t>(expectedSlot[i]))->transform().localPosition();
        EXPECT_LT(Distance(pieces[i]->transform().localPosition(), slot), 0.01f) << i;
    }
    engine.RunFor(0.05);
    for (const auto& piece : pieces) EXPECT_FALSE(piece);
    EXPECT_EQ(ActiveSlots(*guns[0]), 3);
}

// The last bullet fired hides every slot and opens the magazine for the next load, or, during the
// level end, closes it.
TEST_F(GunTest, TheLastBulletOpensTheMagazineOrClosesItAtTheLevelEnd) {
    for (const bool levelEnd : {false, true}) {
        player->SetCurrentGun(0);
        Load(2);
        guns[0]->ShowNextBullet();
        guns[0]->ShowNextBullet();
        guns[0]->CloseMagazine(0.01f);
        engine.RunFor(0.05);
        player->isEndGame = levelEnd;
        EXPECT_EQ(player->DecreaseBulletAmount(), 0);
        EXPECT_EQ(ActiveSlots(*guns[0]), 2);
        EXPECT_TRUE(IsClosed(*guns[0]));
        player->DecreaseBulletAmount();
        EXPECT_EQ(ActiveSlots(*guns[0]), 0) << levelEnd;
        engine.RunFor(game->magazineOpenCloseTime + 0.05);
        EXPECT_EQ(IsOpen(*guns[0]), !levelEnd) << levelEnd;
        EXPECT_EQ(IsClosed(*guns[0]), levelEnd) << levelEnd;
    }
}

TEST_F(GunTest, EachBulletRecoilsTheGunAndReturnsItsAmmoLevelOldestFirst) {
    Load(1, 2);
    Load(1, 0);
    EXPECT_EQ(player->DecreaseBulletAmount(), 2);
    engine.RunFor(0.1);
    EXPECT_NEAR(guns[0]->transform().localEulerAngles().x, 360 - 8, 0.1f);
    engine.RunFor(0.15);
    EXPECT_LT(Distance(guns[0]->transform().localEulerAngles(), Vec3(0, 0, 0)), 0.01f);
    EXPECT_EQ(player->ammoLevelsList, (std::vector<int>{0}));
}

// Fire rate 0: one shot a second. Firing may start 0.4 s of real time after gun control starts
// (even while paused); then the first shot waits for the timer to reach the interval. The time
// gathered is kept when gun control ends and the next gun control resumes from it.
TEST_F(GunTest, TheFirstShotWaitsForTheTransferAndTheIntervalAndTheTimerIsKept) {
    Load(5);
    game->isMagnetControlling = false;  // in gun control, so the drag below hands to the magnet
    Time::SetTimeScale(0);
    player->StartControl();
    engine.RunFrames(30);  // 0.5 s of real time, no game time
    EXPECT_TRUE(player->canShoot);
    Time::SetTimeScale(1);
    engine.RunFor(0.95);
    EXPECT_EQ(player->ammoLevelsList.size(), 5u);
    engine.RunFor(0.1);
    EXPECT_EQ(player->ammoLevelsList.size(), 4u);
    EXPECT_EQ(animator->triggerLog(), (std::vector<std::string>{"Shoot"}));

    engine.RunFor(0.5);
    input->Press(100, 100);
    Frame();
    input->MoveTo(1000, 100);  // far past the right limit: back to the magnet
    Frame();
    input->Release();
    EXPECT_FALSE(player->canShoot);
    const float gathered = shooters[0]->shootTimer;
    EXPECT_GT(gathered, 0.4f);
    engine.RunFor(2.0);
    EXPECT_EQ(player->ammoLevelsList.size(), 4u);
    EXPECT_FLOAT_EQ(shooters[0]->shootTimer, gathered);

    player->StartControl();
    engine.RunFor(game->bulletMovementTime + 1.0 - gathered + 0.05);
    EXPECT_EQ(player->ammoLevelsList.size(), 3u);  // well before a whole interval from zero
}

TEST_F(GunTest, ShotsFollowTheFireRateInterval) {
    game->additionalFireRate = 10;  // 0.3855 s
    Load(8);
    StartGunControl();
    const std::size_t before = player->ammoLevelsList.size();
    engine.RunFor(3.0);
    // The timer passes the interval after 24 frames of 1/60 s and the shot comes in the next one.
    EXPECT_NEAR(static_cast<double>(before - player->ammoLevelsList.size()), 3.0 / (25.0 / 60.0), 1.0);
}

// An empty gun under the finger never fires or gathers time; it flashes its notice, again every
// 0.8 s.
TEST_F(GunTest, AnEmptyGunNeverFiresAndFlashesItsNotice) {
    player->canMove = true;
    player->canShoot = true;
    Frame();
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(shooters[0]->shootTimer, 0.f);
    EXPECT_FALSE(player->canColorNoAmmoText);
    EXPECT_NEAR(player->noAmmoText->color().a, 1.f, 0.1f);
    engine.RunFor(0.45);
    EXPECT_LT(player->noAmmoText->color().a, 0.15f);
    engine.RunFor(0.1);
    EXPECT_GT(player->noAmmoText->color().a, 0.f);  // flashing again
    EXPECT_TRUE(animator->triggerLog().empty());
    EXPECT_EQ(pools[0]->ThrowablePool->CountAll(), 0u);
}

TEST_F(GunTest, PowerIsKeptWithinItsLimitsWhileFiring) {
    Load(1);
    StartGunControl();
    Frame();
    EXPECT_FLOAT_EQ(shooters[0]->power, 5.f);
}

TEST_F(GunTest, TheCapacityDecidesWhenTheGunIsFull) {
    const int capacity = game->GetCurrentCapacity();
    Load(capacity - 1);
    EXPECT_FALSE(player->IsGunFull());
    Load(1);
    EXPECT_TRUE(player->IsGunFull());
}

}  // namespace
}  // namespace rm::test
