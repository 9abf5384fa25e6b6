/*
 * Builds a small limb hierarchy under one root, drives it through Animator parameters or by moving
 * the root, and reads the resulting local rotations and positions. Each frame the
 * StickFigureAnimation poses the limbs, blending running, shooting, idling and falling, so a test
 * changes its input first, runs frames and only then checks. Rest poses are captured before any
 * frame runs, since afterwards the limbs are already displaced.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/animator.h"
#include "look/stick_figure_animation.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using look::StickFigureAnimation;

// A figure as content builds one: pivots for hips, torso, shoulders (under the torso) and neck.
class StickFigureTest : public test::EngineTest {
protected:
    StickFigureTest() { Build(*root, anim, figure); }

    // Limbs get their authored positions and rotations before the components are added, and the
    // poser gets its limb references before any frame runs. A pose can therefore be measured
    // against the values written here.
    static void Build(GameObject& at, Animator*& animator, StickFigureAnimation*& poser) {
        GameObject* body = GameObject::Create("Body", &at.transform());
        GameObject* hipLeft = GameObject::Create("HipLeft", &body->transform());
        GameObject* hipRight = GameObject::Create("HipRight", &body->transform());
        GameObject* torso = GameObject::Create("Torso", &body->transform());
        GameObject* shoulderLeft = GameObject::Create("ShoulderLeft", &torso->transform());
        GameObject* shoulderRight = GameObject::Create("ShoulderRight", &torso->transform());
        GameObject* neck = GameObject::Create("Neck", &torso->transform());
        hipLeft->transform().SetLocalPosition({-0.1f, 0.9f, 0});
        hipRight->transform().SetLocalPosition({0.1f, 0.9f, 0});
        torso->transform().SetLocalPosition({0, 0.9f, 0});
        shoulderLeft->transform().SetLocalPosition({-0.2f, 0.55f, 0});
        shoulderRight->transform().SetLocalPosition({0.2f, 0.55f, 0});
        // Authored turned a little, so a pose that forgets its rest shows.
        shoulderRight->transform().SetLocalEulerAngles({0, 0, 6});
        neck->transform().SetLocalPosition({0, 0.7f, 0});
        animator = &at.AddComponent<Animator>();
        poser = &at.AddComponent<StickFigureAnimation>();
        poser->body = &body->transform();
        poser->legLeft = &hipLeft->transform();
        poser->legRight = &hipRight->transform();
        poser->torso = &torso->transform();
        poser->armLeft = &shoulderLeft->transform();
        poser->armRight = &shoulderRight->transform();
        poser->head = &neck->transform();
    }

    /// How far forward a hanging limb points: the z of its tip direction in its parent's space
    /// (0 hanging, 1 straight ahead, negative behind).
    static float Reach(const Ref<Transform>& limb) { return (limb->localRotation() * Vec3(0, -1, 0)).z; }

    /// Degrees between a limb's pose and the one it was authored in.
    float FromRest(const Ref<Transform>& limb, const Quat& rest) const {
        // Angle between two rotations only; a limb that is shifted but not turned gives 0, so
        // position offsets need checks of their own.
        return math::Angle(limb->localRotation(), rest);
    }

    /// Moves the figure along z at SPEED units per second for SECONDS, calling EACH after each
    /// frame.
    template <class Each>
    void Run(float speed, float seconds, Each each) {
        // Counts at 60 frames a second, and the cast drops any part frame: 0.5 seconds gives 30
        // calls of each.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            Transform& t = root->transform();
            // The step comes before Frame, so the figure sees the movement in that same frame. At
            // speed 6 the root advances 0.1 units a frame.
            t.SetPosition(t.position() + Vec3(0, 0, speed / 60.f));
            Frame();
            each();
        }
    }
    void Run(float speed, float seconds) { Run(speed, seconds, [] {}); }

    // Default initialisers run before the constructor body, so root already exists when Build is
    // called on it.
    GameObject* root = GameObject::Create("Runner");
    Animator* anim = nullptr;
    StickFigureAnimation* figure = nullptr;
};

TEST_F(StickFigureTest, StandingFigureBreathesWithItsLegsAtRest) {
    const Quat torsoRest = figure->torso->localRotation();
    float torsoMoved = 0;
    for (int i = 0; i < 180; ++i) {
        Frame();
        torsoMoved = std::max(torsoMoved, FromRest(figure->torso, torsoRest));
        // Quat(1, 0, 0, 0) is the identity, which is the rest of every limb Build leaves unturned.
        // The match is exact: idle breathing must not touch the legs at all.
        EXPECT_EQ(FromRest(figure->legLeft, Quat(1, 0, 0, 0)), 0) << "frame " << i;
    }
    EXPECT_EQ(figure->cycleRate(), 0);
    EXPECT_GT(torsoMoved, 0.5f) << "standing still is not frozen";
    EXPECT_LT(torsoMoved, 4.f) << "breathing is not a bow";
}

TEST_F(StickFigureTest, RunCycleSwingsOppositeLimbsFasterTheFasterItGoes) {
    struct Case { float speed; int crossings = 0; float swing = 0; };
    Case cases[] = {{2}, {6}, {10}};
    for (Case& c : cases) {
        float last = 0;
        Run(c.speed, 1);  // settle into the pace
        Run(c.speed, 4, [&] {
            const float left = Reach(figure->legLeft);
            // Limbs on opposite sides of hanging have reaches of opposite sign, so their product
            // is negative. The small allowance covers rounding as both pass through zero.
            EXPECT_LE(left * Reach(figure->legRight), 1e-4f) << "the legs go opposite ways";
            EXPECT_LE(left * Reach(figure->armLeft), 1e-4f) << "the left arm goes with the right leg";
            // Counts each change of side, so one full stride cycle gives two crossings. The six
            // asked of the slowest case over four seconds are about three cycles.
            if ((left > 0) != (last > 0)) ++c.crossings;
            last = left;
            c.swing = std::max(c.swing, std::abs(left));
        });
        // The tolerance scales with the pace: 0.1 at speed 2, 0.5 at speed 10.
        EXPECT_NEAR(figure->speed(), c.speed, 0.05f * c.speed) << "measured from the world position";
        EXPECT_GT(c.swing, 0.25f) << "at speed " << c.speed;
    }
    EXPECT_LT(cases[0].crossings, cases[1].crossings);
    EXPECT_LT(cases[1].crossings, cases[2].crossings);
    EXPECT_GE(cases[0].crossings, 6) << "even a walk steps visibly";
}

TEST_F(StickFigureTest, WalkParameterWalksOnTheSpotAndStoppingReturnsToRest) {
    // The root never moves here, so the swing can only come from the parameter and not from
    // measured speed.
    anim->SetBool("Walk", true);
    float swing = 0;
    for (int i = 0; i < 120; ++i) {
        Frame();
        swing = std::max(swing, std::abs(Reach(figure->legLeft)));
    }
    EXPECT_GT(swing, 0.2f);
    EXPECT_GT(figure->cycleRate(), 0);

    anim->SetBool("Walk", false);
    // One second is enough for the run weight to fade to exactly 0, not merely close to it.
    Frames(60);
    EXPECT_EQ(figure->runWeight(), 0);
    EXPECT_LT(FromRest(figure->legLeft, Quat(1, 0, 0, 0)), 1e-3f);
    EXPECT_LT(FromRest(figure->legRight, Quat(1, 0, 0, 0)), 1e-3f);
    EXPECT_NEAR(figure->body->localPosition().y, 0, 1e-6f) << "no bob left over";
}

TEST_F(StickFigureTest, ShootTriggerIsTakenAndRaisesTheGunArmForAMoment) {
    const Quat armRest = figure->armRight->localRotation();
    anim->SetTrigger("Shoot");
    Frame();
    EXPECT_FALSE(anim->IsTriggerSet("Shoot")) << "consumed like a state machine's transition";
    // Reach is the sine of the forward angle, so 0.9 means the arm is raised more than about 64
    // degrees after a single frame.
    EXPECT_GT(Reach(figure->armRight), 0.9f) << "arm raised forward";
    EXPECT_LT(figure->armRight->localPosition().z, 0) << "the kick pushes the shoulder back";

    Frames(60);
    EXPECT_EQ(figure->shootWeight(), 0);
    // The shot's weight is exactly 0 by now, but the idle motion still turns the arm, hence the
    // allowance in degrees. The shoulder's position has no such sway and must return fully.
    EXPECT_LT(FromRest(figure->armRight, armRest), 6.f) << "back down to its idle sway";
    EXPECT_NEAR(figure->armRight->localPosition().z, 0, 1e-6f);
}

TEST_F(StickFigureTest, ShotsFasterThanThePoseKeepTheArmUpAndEachIsTaken) {
    int frame = 0;
    Run(6, 2, [&] {
        EXPECT_FALSE(anim->IsTriggerSet("Shoot")) << "each shot is taken the frame after; frame " << frame;
        // The first trigger is set as frame becomes 6 and is taken during the following frame,
        // whose callback still sees 6. Checking starts one frame later, and from then on the
        // weight may not dip between shots.
        if (frame > 6) {
            EXPECT_GT(Reach(figure->armRight), 0.75f) << "frame " << frame;
            EXPECT_EQ(figure->shootWeight(), 1);
        }
        // A shot every 0.1 s, a third of the time the pose lasts.
        if (++frame % 6 == 0) anim->SetTrigger("Shoot");
    });
    // Sampled once, on the last frame of the run, so the result depends on where in the stride the
    // run ends; a different speed or duration shifts that point.
    EXPECT_GT(std::abs(Reach(figure->armLeft)), 0.1f) << "the free arm keeps swinging";
}

TEST_F(StickFigureTest, FigureHoldingAGunKeepsItsGunArmAimedWhileRunning) {
    figure->holdsGun = true;
    figure->aimAngle = 36;
    Run(6, 2, [&] {
        // The aim angle is measured in degrees from hanging: 36 gives a reach of about 0.588, held
        // on every frame despite the stride.
        EXPECT_NEAR(Reach(figure->armRight), std::sin(36 * math::kPi / 180), 0.01f);
    });
}

TEST_F(StickFigureTest, DeadFigureFallsOnItsBackAndStaysDown) {
    anim->SetBool("Walk", true);
    Frames(30);
    anim->SetTrigger("Dead");
    Frame();
    EXPECT_FALSE(anim->IsTriggerSet("Dead"));
    EXPECT_TRUE(figure->isDead());
    // Gives the fall two seconds to finish while the root is still being moved, which would make a
    // living figure walk.
    Run(2, 2);
    const Vec3 up = figure->body->localRotation() * Vec3(0, 1, 0);
    // The body's up axis has tipped from +y to -z, a quarter turn backwards for a figure that runs
    // towards +z.
    EXPECT_NEAR(up.z, -1, 0.01f) << "lying on its back";
    EXPECT_EQ(figure->cycleRate(), 0) << "a dead figure does not walk, whatever moves it";
    const Quat leg = figure->legLeft->localRotation();
    Frames(30);
    EXPECT_EQ(figure->legLeft->localRotation(), leg);
}

TEST_F(StickFigureTest, AnimatorSpeedZeroFreezesTheFigureMidStride) {
    Run(6, 1);
    anim->SetSpeed(0);
    const Quat leg = figure->legLeft->localRotation();
    // The root keeps moving for 30 frames while the animator's speed is 0. The exact comparison
    // shows that not even the measured movement may advance the pose.
    Run(6, 0.5f);
    EXPECT_EQ(figure->legLeft->localRotation(), leg);
    anim->SetSpeed(1);
    Run(6, 0.1f);
    EXPECT_NE(figure->legLeft->localRotation(), leg);
}

TEST_F(StickFigureTest, DisablingPutsEveryLimbBackInItsRestPose) {
    const Quat armRest = figure->armRight->localRotation();
    const Vec3 torsoRest = figure->torso->localPosition();
    anim->SetTrigger("Shoot");
    Run(6, 0.4f);
    // No frame runs between this call and the checks, so the pose must be restored at once.
    // Equality is exact because the limbs get their recorded rest values back.
    figure->SetEnabled(false);
    EXPECT_EQ(figure->armRight->localRotation(), armRest);
    EXPECT_EQ(figure->armRight->localPosition(), Vec3(0.2f, 0.55f, 0));
    EXPECT_EQ(figure->legLeft->localRotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(figure->torso->localPosition(), torsoRest);
    EXPECT_EQ(figure->body->localPosition(), Vec3(0, 0, 0));
}

TEST_F(StickFigureTest, InstantiatedCopyPosesItsOwnLimbsFromTheAuthoredRest) {
    Run(6, 0.3f);  // the original is mid-stride when copied
    GameObject* copy = Instantiate(*root);
    auto* copied = copy->GetComponent<StickFigureAnimation>();
    ASSERT_NE(copied, nullptr);
    // The copy's references must point into its own hierarchy; if they still led to the original's
    // limbs, both components would pose the same figure.
    EXPECT_EQ(copied->legLeft.get(), &copy->FindChild("Body/HipLeft")->transform());
    EXPECT_EQ(copied->armRight.get(), &copy->FindChild("Body/Torso/ShoulderRight")->transform());
    EXPECT_EQ(copied->body.get(), &copy->FindChild("Body")->transform());

    copied->RestorePose();
    EXPECT_EQ(copied->legLeft->localRotation(), Quat(1, 0, 0, 0)) << "rest, not the stride copied";
    // The shoulder was authored 6 degrees off, so this fails if the copy takes the identity or its
    // mid-stride rotation as rest.
    EXPECT_LT(math::Angle(copied->armRight->localRotation(), math::EulerToQuat({0, 0, 6})), 1e-3f);

    // The copy stands while the original runs on: each reads its own animator and position.
    copy->GetComponent<Animator>()->SetTrigger("Shoot");
    // Moves only the original's root, for six frames. That is short enough for the copy's arm to
    // be still raised from its shot.
    Run(6, 0.1f);
    EXPECT_GT(Reach(copied->armRight), 0.9f);
    EXPECT_EQ(copied->runWeight(), 0);
    EXPECT_GT(figure->runWeight(), 0);
    EXPECT_FALSE(copy->GetComponent<Animator>()->IsTriggerSet("Shoot"));
}

}  // namespace
}  // namespace rm
