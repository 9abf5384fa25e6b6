#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/data.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "finger_slide.h"
#include "platform/core/screen.h"
#include "magnet_test_scene.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"
#include "shootables/manipulative_gate_controller.h"
#include "shootables/sand_money_box_controller.h"
#include "ui/tutorial_panel_controller.h"

namespace {

using magnet_test::MagnetScene;

// Adds two ways of moving the magnet to the shared scene: Drag goes through the input and the
// controller, while PlaceAt writes the position directly, so a test can start at a limit without
// having pushed against it.
class MagnetControllerTest : public MagnetScene {
protected:
    /// Presses at X, then drags by DX pixels a frame for FRAMES frames.
    void Drag(float x, float dx, int frames) {
        // The press gets a frame of its own, so the drag is measured from X and the first DX
        // already counts as motion. Drag(300, 15, 4) ends at 360, having moved 60 pixels. The
        // finger is left down, so a test can go on with MoveTo.
        input.Press(x, 400);
        Frame();
        for (int i = 0; i < frames; ++i) {
            x += dx;
            input.MoveTo(x, 400);
            Frame();
        }
    }
    // Changes only the local x; height and depth stay as the scene set them.
    void PlaceAt(float x) {
        rm::Vec3 p = magnet->transform().localPosition();
        p.x = x;
        magnet->transform().SetLocalPosition(p);
    }
};

TEST_F(MagnetControllerTest, CapacityLevelSetsTheMeshTheEffectSpeedAndAnEmptyFillText) {
    Build();
    game->SetGameVariables();  // the level start's pick of the magnet
    EXPECT_EQ(capacityText->text(), "0/8");  // stored capacity level 1, no gains

    // The weight is ten per level and stops at 100, so level 12 looks the same as level 10.
    struct Case {
        int level;
        float weight;
    } const cases[] = {{0, 0}, {3, 30}, {10, 100}, {12, 100}};
    auto* mesh = magnet->gameObject().GetComponentInChildren<rm::SkinnedMeshRenderer>(true);
    for (const Case& c : cases) {
        // Read again in each pass because the level's share is added to the current speed rather
        // than to a fixed base: the passes add 0, 0.225, 0.75 and 0.9 in turn.
        const float speedBefore = effectLeft->simulationSpeed();
        // Three held entries make the check below meaningful: a text that counted the list would
        // read "3/8".
        game->collectedAmmoList.resize(3);
        magnet->SetCurrentMagnet(c.level);
        EXPECT_FLOAT_EQ(mesh->GetBlendShapeWeight(0), c.weight) << c.level;
        EXPECT_NEAR(effectLeft->simulationSpeed(), speedBefore + 0.075f * static_cast<float>(c.level), 1e-5) << c.level;
        EXPECT_NEAR(effectRight->simulationSpeed(), effectLeft->simulationSpeed(), 1e-6);
        EXPECT_EQ(capacityText->text(), "0/8") << "the fill text starts empty whatever is held";
    }
    // Three extra on the base of 8 gives 11. The first number is the argument, not the list size,
    // which is still 3 here.
    game->additionalCapacity = 3;
    magnet->UpdateCapacityText(5);
    EXPECT_EQ(capacityText->text(), "5/11");
}

TEST_F(MagnetControllerTest, FirstSteeringFrameStartsTheTrackAndHandsOverFromTheStartCamera) {
    Build();
    rm::GameObject* track = rm::GameObject::Create("Track");
    auto& spline = track->AddComponent<rm::Spline>();
    spline.SetPoints({{0, 2.5f, 0}, {0, 2.5f, 100}});
    auto& follower = rig->AddComponent<rm::SplineFollower>();
    follower.spline = &spline;
    // Starts at rest, so a speed equal to splineFollowerSpeed later on can only have been set by
    // the first steering frame.
    follower.followSpeed = 0;
    // The finger that started the level is still down, far from the screen's left edge.
    input.Press(500, 300);
    // Frames with the finger down but without Play() must change neither the camera priority nor
    // the track speed.
    Frames(3);
    EXPECT_EQ(startCam->priority, 20) << "no steering before the level is in play";
    EXPECT_FLOAT_EQ(follower.followSpeed, 0);

    Play();
    Frame();
    EXPECT_TRUE(magnet->isGameStarted);
    EXPECT_FLOAT_EQ(follower.followSpeed, game->splineFollowerSpeed);
    EXPECT_EQ(startCam->priority, 0);
    EXPECT_FLOAT_EQ(MagnetX(), 0) << "a finger held from before the level must not throw the magnet";
    // The follower really has to carry the rig along the track, not just hold the right speed
    // value.
    Run(1);
    EXPECT_GT(rig->transform().position().z, 5.f);
}

TEST_F(MagnetControllerTest, SlideMovesOneUnitPerSixtyPixelsWithinTheLimits) {
    Build();
    Play();
    Drag(300, 15, 4);  // 60 pixels
    EXPECT_NEAR(MagnetX(), 1, 1e-4);
    // From 360 to 900 is 540 pixels or 9 units, which would put the magnet at 10 without the
    // limit.
    input.MoveTo(900, 400);
    Frame();
    EXPECT_FLOAT_EQ(MagnetX(), 4) << "held at the right limit";
    input.Release();
    Frame();
    input.MoveTo(0, 400);  // a pointer that moves while up does not drag
    Frame();
    EXPECT_FLOAT_EQ(MagnetX(), 4);
    // Unlike the left limit, running far past the right one does not end magnet control.
    EXPECT_TRUE(magnet->canMove);
}

TEST_F(MagnetControllerTest, PastTheLeftLimitOnlyAPushOfMoreThanATwoTenthsUnitEndsControl) {
    // At 60 pixels a unit, 11 px is 0.18 units and 13 px is 0.22, either side of the 0.2
    // threshold. From the middle the limit is 240 px away: 41 frames of 6 px make 246, only 0.1
    // past it, while 60 frames make 360, 2 units past. The sweep of 270 px goes 0.5 past within
    // one frame, so the part beyond the limit has to count even when the same frame reaches it.
    struct Case {
        const char* name;
        float startX;
        float pixelsPerFrame;
        int frames;
        bool ends;
    } const cases[] = {
        {"11 px at the limit", -4, -11, 1, false},
        {"13 px at the limit", -4, -13, 1, true},
        {"slow drag into the limit and on", 0, -6, 60, true},
        {"6 px a frame into the limit, stopping a tenth past", 0, -6, 41, false},
        {"one big sweep from the middle", 0, -270, 1, true},
    };
    for (const Case& c : cases) {
        Build();
        Play();
        PlaceAt(c.startX);
        Drag(300, c.pixelsPerFrame, c.frames);
        EXPECT_EQ(!magnet->canMove, c.ends) << c.name;
        EXPECT_EQ(!game->isMagnetControlling, c.ends) << c.name;
        EXPECT_FLOAT_EQ(MagnetX(), -4) << c.name << ": clamped to the limit";
        EXPECT_EQ(effectLeft->gameObject().activeSelf(), !c.ends) << c.name;
        ClearScene();
    }
}

// A slide at any speed and frame rate, on a screen of any width, hands over once it has pushed
// 0.2 units on past the left limit (12 px of a 540-wide screen, drags scale with the width),
// about as long after it started as the distance takes at that speed; the frame rate only
// decides which frame it lands in. Mouse samples come every 30 ms, so at 144 fps most frames see
// no motion at all, and no single frame ever moves 12 px.
TEST_F(MagnetControllerTest, ASlowSlidePastTheLeftLimitHandsOverAtAnyFrameRateAndWidth) {
    struct Case {
        const char* name;
        float pixelsPerSecond;
        int fps;
        int width = 540;
    } const cases[] = {
        {"5 px every 30 ms", -5 / 0.03f, 60},
        {"5 px every 30 ms, 30 fps", -5 / 0.03f, 30},
        {"5 px every 30 ms, 144 fps", -5 / 0.03f, 144},
        {"a 360-wide screen in 4 s", -90, 60, 360},
        {"a 1080-wide screen in 4 s, 144 fps", -270, 144, 1080},
        {"the game's part of a 1280 x 720 window", -5 / 0.03f, 60, 405},
        {"a crawl", -30, 144},
        {"a flick", -2000, 60},
    };
    for (const Case& c : cases) {
        // The 16:9 portrait height turns a width of 405 into 720, the window part named in the
        // cases.
        rm::Screen::SetSize(c.width, c.width * 16 / 9);
        Build();
        Play();
        PlaceAt(-3);  // one unit (60 px) from the limit
        const rm::test::FingerSlide slide{c.pixelsPerSecond, c.fps};
        // The ten seconds are only a ceiling: the slowest case, the crawl, needs about 2.4 s. Run
        // returns -1 if control never ends, which the next check catches.
        const double took = slide.Run(input, 300, 400, 10, [this](double step) { Frame(step); },
                                      [this] { return !magnet->canMove; });
        ASSERT_GE(took, 0) << c.name << ": never handed over";
        // 60 px to the limit plus 12 px of push, scaled by width and divided by speed. At 540 wide
        // and 5 px every 30 ms this is 72 / 166.7, about 0.43 s; at 360 wide and 90 px a second it
        // is 48 / 90, about 0.53 s.
        const double expected = (60 + 12) * c.width / 540.0 / -c.pixelsPerSecond;
        // The slack covers one 30 ms motion sample, one and a half frames, and the time the finger
        // takes to travel 5 px.
        EXPECT_NEAR(took, expected, 0.03 + 1.5 / c.fps + 5 / -c.pixelsPerSecond) << c.name;
        EXPECT_FALSE(game->isMagnetControlling) << c.name;
        EXPECT_FLOAT_EQ(MagnetX(), -4) << c.name;
        ClearScene();
    }
    // The screen size is not part of the scene, so ClearScene does not stand in for this; without
    // it the last width would carry over into later tests.
    rm::Screen::Reset();
}

// A slide that starts left of the middle runs out of screen before its pixels carry the magnet to
// its limit. Held at the screen's left edge (within 4 % of the width, or past it in a window's
// black bar) the finger keeps carrying it there and on past it, and hands over, wherever the slide
// started, at any width and frame rate. Stopped short of the edge, it does not.
TEST_F(MagnetControllerTest, AFingerHeldAtTheLeftEdgeHandsOverWhereverTheSlideStarted) {
    struct Case {
        float startShare;  // where the slide starts, as a share of the width
        float stopShare;   // where the finger stops and stays
        int width;
        int fps;
        bool handsOver;
    } const cases[] = {
        {0.28f, 0.01f, 540, 60, true},   // x = 150 on the 540-wide screen
        {0.28f, 0.01f, 360, 30, true},
        {0.28f, 0.01f, 1080, 144, true},
        {0.28f, 0.01f, 405, 60, true},   // the game's part of a 1280 x 720 window
        {0.10f, 0.f, 540, 144, true},
        {0.10f, -0.05f, 540, 60, true},  // on into the black bar
        {0.50f, 0.02f, 1080, 30, true},
        {0.28f, 0.08f, 540, 60, false},  // short of the edge: the magnet stays short of its limit
        {0.28f, 0.08f, 1080, 144, false},
    };
    for (const Case& c : cases) {
        const std::string name = "from " + std::to_string(c.startShare) + " to " + std::to_string(c.stopShare) +
                                 " of " + std::to_string(c.width) + " at " + std::to_string(c.fps) + " fps";
        rm::Screen::SetSize(c.width, c.width * 16 / 9);
        Build();
        Play();
        PlaceAt(0);  // the middle of the road
        // A steady thumb: the width of the screen in a second and a half.
        rm::test::FingerSlide slide{-c.width / 1.5f, c.fps};
        slide.stopAt = c.stopShare * c.width;
        const double took = slide.Run(input, c.startShare * c.width, 400, 4, [this](double step) { Frame(step); },
                                      [this] { return !magnet->canMove; });
        if (c.handsOver) {
            ASSERT_GE(took, 0) << name << ": never handed over";
            EXPECT_LT(took, 1.5) << name;
            EXPECT_FALSE(game->isMagnetControlling) << name;
            EXPECT_FLOAT_EQ(MagnetX(), -4) << name;
        } else {
            EXPECT_LT(took, 0) << name << ": handed over short of the edge";
            EXPECT_GT(MagnetX(), -4) << name;
        }
        ClearScene();
    }
    rm::Screen::Reset();
}

// The push is kept while the finger rests at the edge, and starts again when it turns back or
// lifts: a graze followed by a small nudge is not a deliberate push.
TEST_F(MagnetControllerTest, APushPastTheLeftLimitIsKeptAtRestAndLostByTurningBackOrLifting) {
    enum class Between { Rest, TurnBack, Lift };
    struct Case {
        const char* name;
        Between between;
        bool ends;
    } const cases[] = {
        {"resting a second", Between::Rest, true},
        {"turning back one pixel", Between::TurnBack, false},
        {"lifting and pressing again", Between::Lift, false},
    };
    for (const Case& c : cases) {
        Build();
        Play();
        PlaceAt(-4);
        float x = 300;
        input.Press(x, 400);
        Frame();
        x -= 9;  // 0.15 past the limit
        input.MoveTo(x, 400);
        Frame();
        ASSERT_TRUE(magnet->canMove) << c.name;
        // The first push of 0.15 is below the threshold, so control is still on here. Only what
        // happens between the two pushes differs from case to case.
        switch (c.between) {
            case Between::Rest: Run(1); break;
            case Between::TurnBack:
                x += 1;
                input.MoveTo(x, 400);
                Frame();
                break;
            case Between::Lift:
                // The lift needs a frame to be noticed before the next press. Pressing at the same
                // x keeps the lift from adding any motion of its own.
                input.Release();
                Frame();
                input.Press(x, 400);
                Frame();
                break;
        }
        // 9 px and 4 px make 13, or 0.217 units, so the rest case ends control. After turning back
        // one pixel only 3 of these 4 px lie past the limit, and after a lift only the 4 count,
        // both far below 0.2.
        x -= 4;  // 0.07 more: past 0.2 only if the first push still counts
        input.MoveTo(x, 400);
        Frame();
        EXPECT_EQ(!magnet->canMove, c.ends) << c.name;
        ClearScene();
    }
}

TEST_F(MagnetControllerTest, ControlEndedStopsSteeringAndTurnsBackUntilStartedAgain) {
    Build();
    Play();
    PlaceAt(-4);
    // 30 px is half a unit past the limit, enough to end control in a single frame.
    Drag(300, -30, 1);
    ASSERT_FALSE(magnet->canMove);
    Run(0.3);
    const rm::Vec3 e = magnet->transform().localEulerAngles();
    EXPECT_NEAR(e.y, 90, 0.01);
    EXPECT_NEAR(e.z, Core::MagnetController::magnetMovementAngle, 0.01);
    input.MoveTo(600, 400);
    Frame();
    EXPECT_FLOAT_EQ(MagnetX(), -4) << "idle: the finger moves the character now";

    game->ChangeControl();  // back to the magnet
    EXPECT_TRUE(magnet->canMove);
    EXPECT_TRUE(effectRight->gameObject().activeSelf());
    // 60 px from 600 is one unit, from -4 to -3. Counting from 270, where the magnet last followed
    // the finger, would give 390 px and put it at 2.5.
    input.MoveTo(660, 400);  // the drag counts from where the finger was when control began
    Frame();
    EXPECT_NEAR(MagnetX(), -3, 1e-4);
}

TEST_F(MagnetControllerTest, TiltTurnsTwoDegreesPerUnitMovedAndEasesBackAtRest) {
    Build();
    Play();
    Drag(300, 0, 1);  // one resting frame settles the angle to (0, 90, 275)
    input.MoveTo(270, 400);  // half a unit left
    Frame();
    EXPECT_NEAR(magnet->transform().localEulerAngles().x, 1, 0.01);
    // One unit right takes 2 degrees off the 1 already there; the resulting -1 reads as 359.
    input.MoveTo(330, 400);  // a unit right
    Frame();
    EXPECT_NEAR(magnet->transform().localEulerAngles().x, 359, 0.01);

    float previous = 359;
    for (int i = 0; i < 60; ++i) {
        Frame();
        const rm::Vec3 e = magnet->transform().localEulerAngles();
        EXPECT_NEAR(e.y, 90, 0.01);
        EXPECT_NEAR(e.z, 275, 0.01);
        // Going past 360 would wrap the angle to a small number, so this comparison catches an
        // overshoot as well as a step backwards.
        EXPECT_GE(e.x, previous - 1e-3) << "eases back up towards 360 without overshooting";
        previous = e.x;
    }
    EXPECT_GT(previous, 359.9f);
}

TEST_F(MagnetControllerTest, AWallHandsOverInEitherMode) {
    Build();
    Play();
    ASSERT_TRUE(game->isMagnetControlling);
    rm::GameObject& first = MakeTouching("Wall");
    Run(0.1);
    EXPECT_FALSE(game->isMagnetControlling);
    EXPECT_FALSE(magnet->canMove);
    // The first wall is removed and time passes before the second appears, so the second hand-over
    // comes from a new contact and not from the old one.
    rm::Destroy(&first);
    Run(0.1);

    MakeTouching("Wall");  // the magnet runs into another wall during gun control
    Run(0.1);
    EXPECT_TRUE(game->isMagnetControlling);
    EXPECT_TRUE(magnet->canMove);
    EXPECT_TRUE(effectLeft->gameObject().activeSelf());
}

TEST_F(MagnetControllerTest, CatchingTakesOnePiecePerWaitOntoAStickPoint) {
    Build(0.2f);
    Play();
    const rm::Vec3 lying = MagnetPosition() + rm::Vec3(-0.5f, -2, 0);
    AmmoController& a = MakePiece(lying);
    AmmoController& b = MakePiece(MagnetPosition() + rm::Vec3(0.5f, -2, 0));
    // Shorter than the wait between catches, so a second piece taken here would mean the wait is
    // ignored.
    Run(0.1);
    EXPECT_EQ(Caught(), 1);
    EXPECT_NE(a.isMagnified, b.isMagnified) << "two pieces entering together: one is taken";
    // Which of the two pieces wins is left open. Both lie at the same height, so the effect height
    // checked below holds for either.
    AmmoController& taken = a.isMagnified ? a : b;
    EXPECT_EQ(taken.transform().parent()->parent(), &sticks->transform());
    EXPECT_EQ(capacityText->text(), "1/8");
    EXPECT_FALSE(magnet->isForceActive);
    const auto effects = rm::GameObject::FindGameObjectsWithTag("PullEffect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NEAR(effects[0]->transform().position().y, lying.y + 1.5f, 1e-4);
    Run(1);
    EXPECT_NEAR(taken.transform().localPosition().x, 0, 1e-4) << "on the stick point itself";

    MakePiece(MagnetPosition() + rm::Vec3(0, -2, 0));
    Run(0.1);
    EXPECT_EQ(Caught(), 2) << "after the wait the next piece is taken";
    EXPECT_EQ(capacityText->text(), "2/8");
    Run(3);
    EXPECT_TRUE(rm::GameObject::FindGameObjectsWithTag("PullEffect").empty()) << "effects clear away";
}

TEST_F(MagnetControllerTest, AFullMagnetFlashesOnceAndLetsPiecesJumpAway) {
    Build(0.2f);
    Play();
    // Only the number of entries matters for being full, so the list is padded with empty ones
    // instead of real pieces.
    game->collectedAmmoList.resize(static_cast<std::size_t>(game->GetCurrentCapacity()));
    AmmoController& first = MakePiece(MagnetPosition() + rm::Vec3(0, -2, 0));
    Run(0.05);
    EXPECT_TRUE(first.isJumped);
    EXPECT_FALSE(first.isMagnified);
    EXPECT_FALSE(magnet->isForceActive) << "a full touch rests the force too";
    EXPECT_EQ(rm::GameObject::FindGameObjectsWithTag("PullEffect").size(), 1u);
    // False while the flash runs and true again once it has ended, which is how the check further
    // down tells a finished flash from a restarted one.
    EXPECT_FALSE(magnet->canColorCapacityFullText);
    Run(0.25);
    EXPECT_GT(fullText->color().a, 0.8f);

    // A second full touch while the flash runs: the piece jumps, the flash goes on as it was.
    AmmoController& second = MakePiece(MagnetPosition() + rm::Vec3(0, -2, 0));
    Run(0.1);
    EXPECT_TRUE(second.isJumped);
    EXPECT_EQ(rm::GameObject::FindGameObjectsWithTag("PullEffect").size(), 2u);
    // The second piece came 0.3 s after the first, so a flash restarted by it would be only 0.35 s
    // old now.
    Run(0.25);  // 0.65 s after the first touch
    EXPECT_TRUE(magnet->canColorCapacityFullText) << "a restarted flash would still run";
    EXPECT_NEAR(fullText->color().a, 0, 1e-3);
    EXPECT_EQ(Caught(), game->GetCurrentCapacity());
}

TEST_F(MagnetControllerTest, NegativeMagnetTakesOnePiecePerTimerWhileTheMagnetStaysInIt) {
    Build(5);
    Play();
    std::vector<AmmoController*> pieces;
    for (int i = 0; i < 3; ++i) {
        // Placed 20 units and more to the side and added to the list by hand, so they are held
        // without the magnet having to catch them.
        pieces.push_back(&MakePiece({20.f + static_cast<float>(i), 0, 0}));
        game->AddCollectedAmmoList(pieces.back()->gameObject());
    }
    rm::GameObject& negative = MakeTouching("NegativeMagnet");
    auto& controller = negative.AddComponent<NegativeMagnetController>();
    Run(0.05);
    EXPECT_EQ(Caught(), 2);
    EXPECT_EQ(pieces[0]->transform().parent(), &negative.transform()) << "the oldest piece goes first";
    EXPECT_EQ(capacityText->text(), "2/8");
    Run(0.1);
    EXPECT_EQ(Caught(), 1);
    Run(0.3);
    EXPECT_EQ(Caught(), 0);
    Run(0.3);  // an empty magnet has nothing to give
    EXPECT_EQ(capacityText->text(), "0/8");
    (void)controller;

    game->AddCollectedAmmoList(MakePiece({30, 0, 0}).gameObject());
    PlaceAt(-4);
    Drag(300, -30, 1);  // gun control: the negative magnet takes nothing
    ASSERT_FALSE(magnet->canMove);
    // Longer than it took to lose any of the pieces above, so an unchanged count means that taking
    // is off during gun control.
    Run(0.5);
    EXPECT_EQ(Caught(), 1);
}

TEST_F(MagnetControllerTest, TheRayPullsAtGatesAndSandBoxesUnderItOncePerWaitInEitherMode) {
    Build(0.2f);
    Play();
    rm::GameObject* gateObject = rm::GameObject::Create("Gate");
    gateObject->SetLayer(9);
    gateObject->transform().SetPosition(MagnetPosition() + rm::Vec3(0, -5, 0));
    gateObject->AddComponent<rm::BoxCollider>();
    auto& gate = gateObject->AddComponent<ManipulativeGateController>();
    gate.gatePower = 50;
    // The checks fall at 0.05, 0.15 and 0.3 s: the first pull comes at once, the second only after
    // the 0.2 s wait.
    Run(0.05);
    EXPECT_FLOAT_EQ(gate.gatePower, 49);
    Run(0.1);
    EXPECT_FLOAT_EQ(gate.gatePower, 49) << "one pull per wait";
    Run(0.15);
    EXPECT_FLOAT_EQ(gate.gatePower, 48);

    PlaceAt(-4);
    Drag(300, -30, 1);
    ASSERT_FALSE(game->isMagnetControlling);
    // Ending control needed the magnet at the left limit; this brings it back over the gate, which
    // was placed below the middle.
    PlaceAt(0);
    const float before = gate.gatePower;
    // One second at a 0.2 s wait is five pulls; the bounds allow one either way, depending on
    // where in the wait the second begins.
    Run(1);
    EXPECT_GE(before - gate.gatePower, 4.f) << "the ray works during gun control";
    EXPECT_LE(before - gate.gatePower, 6.f);
    // The gate goes first and a whole wait passes, so the box gets the ray to itself and its first
    // pull comes at once.
    rm::Destroy(gateObject);
    Run(0.3);

    rm::GameObject* boxObject = rm::GameObject::Create("SandBox");
    boxObject->SetLayer(12);
    boxObject->transform().SetPosition(MagnetPosition() + rm::Vec3(0, -5, 0));
    boxObject->AddComponent<rm::BoxCollider>();
    auto& box = boxObject->AddComponent<SandMoneyBoxController>();
    for (int i = 0; i < 6; ++i) box.bodyParts.push_back(rm::GameObject::Create("Part", &boxObject->transform()));
    box.casePower = 3;
    Run(0.05);
    EXPECT_EQ(box.partCounter, 2);
    Run(1);
    EXPECT_TRUE(box.isCollected);
    EXPECT_FALSE(box.bodyParts[0]->activeSelf()) << "the parts vanished into the magnet";

    // Left on the layer it was created with, and one unit nearer than the box was. A catch clears
    // isForceActive, so its staying true shows that this object used up no pull.
    rm::GameObject* other = rm::GameObject::Create("Road");
    other->transform().SetPosition(MagnetPosition() + rm::Vec3(0, -4, 0));
    other->AddComponent<rm::BoxCollider>();
    Run(0.3);
    EXPECT_TRUE(magnet->isForceActive) << "other layers do not stop the ray's force";
}

TEST_F(MagnetControllerTest, PulledObjectsVanishIntoTheMagnet) {
    Build();
    rm::GameObject* chain = rm::GameObject::Create("Chain");
    chain->transform().SetPosition({3, 0, 4});
    // Called directly, so no Play() or ray is needed. The chain changes parent without jumping, is
    // still visible after 0.5 s, and has shrunk to nothing and been switched off by 0.9 s.
    magnet->MoveDummyObject(*chain);
    EXPECT_EQ(chain->transform().parent(), &magnet->transform());
    EXPECT_NEAR(glm::length(chain->transform().position() - rm::Vec3(3, 0, 4)), 0, 1e-4) << "keeps its place at first";
    Run(0.5);
    EXPECT_TRUE(chain->activeSelf());
    Run(0.4);
    EXPECT_FALSE(chain->activeSelf());
    EXPECT_NEAR(chain->transform().localScale().x, 0, 1e-5);
    const rm::Vec3 local = chain->transform().localPosition();
    // The test does not fix which stick point is chosen; ending on any one of them is enough.
    bool onAStick = false;
    for (std::size_t i = 0; i < sticks->childCount(); ++i)
        onAStick |= glm::length(local - sticks->GetChild(i)->transform().localPosition()) < 1e-4f;
    EXPECT_TRUE(onAStick);
}

TEST_F(MagnetControllerTest, ATouchedGateHeadAppliesItsGateOnce) {
    Build();
    Play();
    rm::GameObject* gateObject = rm::GameObject::Create("Gate");
    // Parked 40 units below, so that only the head touches the magnet.
    gateObject->transform().SetPosition({0, -40, 0});
    auto& gate = gateObject->AddComponent<ManipulativeGateController>();
    gate.gateBuffType = GateBuffType::Capacity;
    gate.gateBuffAmount = 2;
    Frame();
    gate.isUnlocked = true;
    rm::GameObject& head = MakeTouching("GateHead");
    // Keeping the world position leaves the head at the magnet although its new parent is far
    // below.
    head.transform().SetParent(&gateObject->transform(), true);
    gate.gateHead = &head;
    Run(0.1);
    EXPECT_TRUE(gate.isDeactivated);
    // 8 and the gate's 2. The contact lasts through the whole run, so a gate applied twice would
    // show 12.
    EXPECT_EQ(game->GetCurrentCapacity(), 10);
    EXPECT_EQ(capacityText->text(), "0/10");
}

// Each hint asks for one hand-over: slide left to the gun, slide right back to the magnet. It
// shows, in slow motion, only while that hand-over is still to be made, and it and its slow
// motion end the frame the player makes it. A passed right-hand hint still ends the tutorial.
TEST_F(MagnetControllerTest, TutorialHintsShowUntilTheHandOverTheyAskFor) {
    struct Case {
        const char* tag;
        bool magnetControl;  // the mode when the magnet passes the trigger
        bool shows;
        bool played;  // "TutorialPlayed" stored afterwards
    } const cases[] = {
        {"ShowSlideLeft", true, true, false},
        {"ShowSlideRight", false, true, true},
        {"ShowSlideLeft", false, false, false},  // already in gun control
        {"ShowSlideRight", true, false, true},   // already back with the magnet
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.tag) + (c.magnetControl ? " in magnet control" : " in gun control");
        rm::PlayerPrefs::DeleteAll();
        Build();
        rm::GameObject* panelObject = rm::GameObject::Create("Tutorial");
        auto& tutorial = panelObject->AddComponent<TutorialPanelController>();
        tutorial.slideLeftText = rm::GameObject::Create("Left", &panelObject->transform());
        tutorial.slideRightText = rm::GameObject::Create("Right", &panelObject->transform());
        PanelManager::instance->_panels.push_back(&tutorial);
        panelObject->SetActive(false);
        Play();
        game->isMagnetControlling = c.magnetControl;
        MakeTouching(c.tag);
        Run(0.05);
        EXPECT_EQ(panelObject->activeSelf(), c.shows) << name;
        EXPECT_FLOAT_EQ(rm::Time::timeScale(), c.shows ? 0.1f : 1.f) << name;
        EXPECT_EQ(rm::PlayerPrefs::GetInt(Data::TutorialPlayed, 0), c.played ? 1 : 0) << name;
        if (c.shows) {
            const bool left = std::string(c.tag) == "ShowSlideLeft";
            EXPECT_EQ(tutorial.slideLeftText->activeSelf(), left) << name;
            EXPECT_EQ(tutorial.slideRightText->activeSelf(), !left) << name;
            game->ChangeControl();  // the hand-over the hint asks for
            EXPECT_FALSE(panelObject->activeSelf()) << name;
            EXPECT_FLOAT_EQ(rm::Time::timeScale(), 1.f) << name;
        }
        ClearScene();
    }
    rm::Time::SetTimeScale(1);
}

}  // namespace
