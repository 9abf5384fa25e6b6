#include <gtest/gtest.h>

#include <string>

#include "foundation/data.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "player/finger_slide.h"
#include "player/player_test_rig.h"
#include "shootables/enemy_controller.h"

namespace rm::test {
namespace {

using PlayerControllerTest = PlayerTest;

// One frame's drag from x = 3 (the right limit): only a push of more than 0.2 units past it hands
// back to the magnet; the character never rests outside its limits.
TEST_F(PlayerControllerTest, OneFrameDragPastTheRightLimitByMoreThanAFifthHandsOver) {
    struct Case {
        float startX;
        float pixels;
        bool handsOver;
        float endX;
    } const cases[] = {
        {0.f, 55.f, false, 1.f},     // 55 pixels make one unit
        {3.f, 11.f, false, 3.f},     // exactly 0.2 past: stays, clamped
        {3.f, 12.f, true, 3.f},      // 0.218 past: hands over, still clamped
        {2.f, 66.f, false, 3.f},     // 1.2 units from 2: 0.2 past
        {2.f, 67.f, true, 3.f},
        {-3.f, -200.f, false, -3.f}, // the left side only clamps
    };
    for (const Case& c : cases) {
        player->SetCurrentGun(0);
        game->isMagnetControlling = false;
        player->transform().SetLocalPosition({c.startX, 0, 0});
        input->Press(100, 100);
        player->StartControl();
        Frame();  // the press frame only notes where the finger is
        input->MoveTo(100 + c.pixels, 100);
        Frame();
        EXPECT_NEAR(player->transform().localPosition().x, c.endX, 1e-4f) << c.startX << " " << c.pixels;
        EXPECT_EQ(!player->canMove, c.handsOver) << c.startX << " " << c.pixels;
        EXPECT_EQ(game->isMagnetControlling, c.handsOver) << c.startX << " " << c.pixels;
        input->Release();
        Frame();
    }
}

// The way back: a slide of any speed at any frame rate hands over once it has pushed 0.2 units
// (11 px) on past the right limit, about when the distance takes at that speed.
TEST_F(PlayerControllerTest, ASlowSlidePastTheRightLimitHandsBackAtAnyFrameRate) {
    struct Case {
        const char* name;
        float pixelsPerSecond;
        int fps;
    } const cases[] = {
        {"5 px every 30 ms", 5 / 0.03f, 60},
        {"5 px every 30 ms, 30 fps", 5 / 0.03f, 30},
        {"5 px every 30 ms, 144 fps", 5 / 0.03f, 144},
        {"a 360-wide screen in 4 s", 90, 60},
        {"a 1080-wide screen in 4 s, 144 fps", 270, 144},
        {"a flick", 2000, 60},
    };
    player->SetCurrentGun(0);
    for (const Case& c : cases) {
        game->isMagnetControlling = false;
        player->transform().SetLocalPosition({2, 0, 0});  // one unit (55 px) from the limit
        player->StartControl();
        const FingerSlide slide{c.pixelsPerSecond, c.fps};
        const double took = slide.Run(*input, 100, 100, 10, [this](double step) { Frame(step); },
                                      [this] { return !player->canMove; });
        ASSERT_GE(took, 0) << c.name << ": never handed back";
        const double expected = (55 + 11) / c.pixelsPerSecond;
        EXPECT_NEAR(took, expected, 0.03 + 1.5 / c.fps + 5 / c.pixelsPerSecond) << c.name;
        EXPECT_TRUE(game->isMagnetControlling) << c.name;
        EXPECT_NEAR(player->transform().localPosition().x, 3, 1e-4f) << c.name;
        input->Release();
        Frame();
    }
}

// The same at the right edge for the character: a slide that starts right of the middle and is
// held at the screen's right side hands back to the magnet, at any width and frame rate.
TEST_F(PlayerControllerTest, AFingerHeldAtTheRightEdgeHandsBackWhereverTheSlideStarted) {
    struct Case {
        float startShare, stopShare;
        int width, fps;
        bool handsBack;
    } const cases[] = {
        {0.72f, 0.99f, 540, 60, true},
        {0.72f, 0.99f, 360, 30, true},
        {0.72f, 0.99f, 1080, 144, true},
        {0.90f, 1.05f, 405, 60, true},  // on into the black bar
        {0.50f, 0.98f, 540, 144, true},
        {0.72f, 0.92f, 540, 60, false},  // short of the edge
    };
    player->SetCurrentGun(0);
    for (const Case& c : cases) {
        const std::string name = "from " + std::to_string(c.startShare) + " to " + std::to_string(c.stopShare) +
                                 " of " + std::to_string(c.width) + " at " + std::to_string(c.fps) + " fps";
        Screen::SetSize(c.width, c.width * 16 / 9);
        game->isMagnetControlling = false;
        player->transform().SetLocalPosition({-3, 0, 0});  // at the far left
        player->StartControl();
        FingerSlide slide{c.width / 1.5f, c.fps};
        slide.stopAt = c.stopShare * c.width;
        const double took = slide.Run(*input, c.startShare * c.width, 100, 4, [this](double step) { Frame(step); },
                                      [this] { return !player->canMove; });
        if (c.handsBack) {
            ASSERT_GE(took, 0) << name << ": never handed back";
            EXPECT_LT(took, 1.5) << name;
            EXPECT_TRUE(game->isMagnetControlling) << name;
            EXPECT_NEAR(player->transform().localPosition().x, 3, 1e-4f) << name;
        } else {
            EXPECT_LT(took, 0) << name << ": handed back short of the edge";
            EXPECT_LT(player->transform().localPosition().x, 3) << name;
        }
        input->Release();
        Frame();
    }
    Screen::Reset();
}

TEST_F(PlayerControllerTest, NoSlidingWhileTheGameplayPanelIsNotCurrent) {
    player->StartControl();
    PanelManager::instance->_currentPanel = nullptr;
    input->Press(100, 100);
    Frame();
    input->MoveTo(300, 100);
    Frame();
    EXPECT_FLOAT_EQ(player->transform().localPosition().x, 0.f);
}

// Enemies knock the character back along its track by FORCE hundredths (at most 25) over TIME;
// near the start it lands on the very start. It then runs on at the gun-control speed, also when
// the knockback came during the level end.
TEST_F(PlayerControllerTest, KnockbackAlongTheTrackTakesBackAShareOfItAndResumesAtGunSpeed) {
    struct Case {
        float percent, force;
        bool levelEnd;
        float expected;
    } const cases[] = {
        {0.5f, 2.f, false, 0.48f},
        {0.01f, 2.f, false, 0.f},
        {0.02f, 2.f, false, 0.f},
        {0.5f, 40.f, false, 0.25f},
        {0.6f, 2.f, true, 0.58f},
    };
    game->splineFollowerGunSpeed = 6.f;
    for (const Case& c : cases) {
        follower->SetPercent(c.percent);
        follower->followSpeed = 7.5f;
        player->isEndGame = c.levelEnd;
        log.Clear();
        player->KnockbackPlayer(c.force, 1.f, true);
        EXPECT_EQ(follower->followSpeed, 0.f);
        engine.RunFor(0.5);
        EXPECT_GT(follower->GetPercent(), c.expected - 1e-4f);
        EXPECT_FALSE(log.Contains("Knockback done."));
        engine.RunFor(0.55);
        // It has run on at 6 units a second for a frame or so since.
        EXPECT_NEAR(follower->GetPercent(), c.expected, 0.003f) << c.percent << " " << c.force;
        EXPECT_EQ(follower->followSpeed, 6.f);
        EXPECT_TRUE(log.Contains("Knockback done."));
        follower->followSpeed = 0;
    }
}

TEST_F(PlayerControllerTest, KnockbackOffTheTrackMovesAlongWorldZ) {
    follower->SetEnabled(false);
    const float z = player->transform().position().z;
    player->KnockbackPlayer(3, 0.5f, false);
    engine.RunFor(0.6);
    EXPECT_NEAR(player->transform().position().z, z + 3, 1e-3f);
    EXPECT_TRUE(log.Contains("Knockback done."));
}

TEST_F(PlayerControllerTest, RunningIntoAnEnemyCountsTheHitAndKnocksBack) {
    follower->SetPercent(0.5f);
    GameObject& enemy = Obstacle("Enemy", "Enemy", player->transform().position(), {1, 2, 1});
    EnemyController& controller = enemy.AddComponent<EnemyController>();
    engine.RunFor(0.05);
    EXPECT_EQ(controller.playerHitAmount, 1);
    EXPECT_LT(follower->GetPercent(), 0.5f);
}

class PlayerLevelEndTest : public PlayerTest {
protected:
    PlayerLevelEndTest() {
        game->levelEndSlowSplineSpeed = 2.f;
        game->levelEndSlowTime = 2.f;
        game->splineFollowerLevelEndSpeed = 10.f;
        game->isMagnetControlling = false;
        player->StartControl();
        engine.RunFor(0.5);
        follower->SetPercent(0.5f);
        roadEnd = Obstacle("RoadEnd", "RoadEnd", player->transform().position()).GetComponent<BoxCollider>();
        engine.RunFor(0.05);
    }
    BoxCollider* roadEnd = nullptr;
};

TEST_F(PlayerLevelEndTest, RoadEndSlowsThenSpeedsUpAndShowsTheGunMagnet) {
    EXPECT_TRUE(player->isEndGame);
    EXPECT_FALSE(player->canShoot);
    EXPECT_TRUE(game->levelEndStarted);
    EXPECT_FALSE(roadEnd->enabled());  // so a second touch cannot start it again
    EXPECT_FALSE(player->capacityText->gameObject().parent()->activeSelf());
    EXPECT_EQ(follower->followSpeed, 2.f);
    EXPECT_FALSE(guns[0]->gunMagnet->activeSelf());
    engine.RunFor(2.0);
    EXPECT_EQ(follower->followSpeed, 10.f);
    EXPECT_TRUE(guns[0]->gunMagnet->activeSelf());
}

TEST_F(PlayerLevelEndTest, FinishControlIsIgnoredAndStartControlNeverAllowsFiringAgain) {
    const bool magnetControl = game->isMagnetControlling;
    player->FinishControl();
    EXPECT_TRUE(player->canMove);
    EXPECT_EQ(game->isMagnetControlling, magnetControl);

    Load(3);
    guns[0]->OpenMagazine();
    player->StartControl();
    engine.RunFor(1.0);
    EXPECT_FALSE(player->canShoot);
    EXPECT_EQ(player->ammoLevelsList.size(), 3u);
    EXPECT_NEAR(glm::length(guns[0]->magazine->transform().localPosition() - guns[0]->initialMagazinePosition), 0.f,
                1e-4f);
}

TEST_F(PlayerLevelEndTest, EndGameObjectStopsTheRunAndCompletesTheLevel) {
    const int level = PlayerPrefs::GetInt(Data::Level, 1);
    Obstacle("Pile", "EndGameObject", player->transform().position());
    engine.RunFor(0.05);
    EXPECT_EQ(follower->followSpeed, 0.f);
    EXPECT_FALSE(player->canMove);
    EXPECT_FALSE(player->canShoot);
    EXPECT_EQ(PlayerPrefs::GetInt(Data::Level, 1), level + 1);  // completed in this scene
}

// A coin is gone at once; its money is stored half a second of real time later, paused or not.
TEST_F(PlayerControllerTest, CoinsAreCollectedAndStored) {
    follower->SetPercent(0.3f);
    GameObject& coin = Obstacle("Coin", "Collectable", player->transform().position(), {1, 1, 1});
    const Ref<GameObject> coinRef = &coin;
    engine.RunFor(0.05);
    EXPECT_FALSE(coinRef);
    Time::SetTimeScale(0);
    engine.RunFrames(40);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Data::TotalCurrency, 0), 1.f);
}

TEST_F(PlayerControllerTest, MovesToItsStartPositionAndShowsItsBullets) {
    player->MoveToStartPosition();
    engine.RunFor(0.25);
    const Vec3 p = player->transform().localPosition();
    EXPECT_NEAR(glm::length(p - Vec3(-9, 2.55f, -2.5f)), 0.f, 1e-4f);
    Load(3);
    EXPECT_EQ(player->capacityText->text(), "3/" + std::to_string(game->GetCurrentCapacity()));
}

}  // namespace
}  // namespace rm::test
