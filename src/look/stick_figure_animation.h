#pragma once
// StickFigureAnimation: poses the game's runner and enemies, figures built from separate limb
// objects, by code, each frame, from the Animator on the same object: breathing while it stands, a run cycle while it moves
// (or while the bool "Walk" is set), the gun arm raised with a kick after each "Shoot" trigger
// and a fall onto its back after "Dead". Only the limbs' local rotations (and small offsets) are
// set, always relative to the rest pose the limbs had at Awake, so content authors the figure
// standing and the animation never drifts.
//
// Limbs are pivot objects: a leg's pivot sits at the hip, an arm's at the shoulder, the torso's at
// the hips and the head's at the neck; each holds its mesh hanging down (or standing up) from
// there. The figure looks along its local +z. Speed is measured from the object's own world
// position, so whatever moves the figure (a spline, a tween, a drag) drives the cycle.
//
// It belongs to the game, not the engine: it knows the runner's limbs, its gun arm and the
// game's "Shoot" and "Dead" parameters. The engine's Animator only holds the parameters.

#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"

namespace rm {
class Animator;
class Transform;
}  // namespace rm

namespace rm::look {

class StickFigureAnimation : public Behaviour {
    RM_COMPONENT(StickFigureAnimation)
public:
    StickFigureAnimation() = default;
    /// Copies the fields and the rest poses; a copy starts standing, whatever the original did.
    StickFigureAnimation(const StickFigureAnimation& other);

    // Editor-set: the pivots. Any of them may be missing; the rest still move.
    Ref<Transform> body;  // the whole figure, pivoting at its feet: bobs, and falls on "Dead"
    Ref<Transform> legLeft, legRight, armLeft, armRight, torso, head;

    bool holdsGun = false;      // the right hand holds a gun: that arm stays aimed, never swings
    float aimAngle = 80;        // degrees the gun arm is raised forward from hanging
    float strideAngle = 38;     // degrees each leg swings either way at a full run
    float armSwingAngle = 40;   // degrees each free arm swings either way at a full run
    float leanAngle = 8;        // degrees the torso leans forward while running
    float cyclesPerUnit = 0.25f;  // run cycles (two steps) per world unit travelled
    float walkSpeed = 2;        // units per second assumed while "Walk" is set and nothing moves

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// The figure's measured speed, in units per second (smoothed over a few frames).
    float speed() const { return speed_; }
    /// Run cycles per second at the moment (0 while standing).
    float cycleRate() const { return cycleRate_; }
    /// How far the pose is into running, 0 (standing) to 1.
    float runWeight() const { return runWeight_; }
    /// How far the gun arm is raised for a shot, 0 to 1 (always 1 for a figure that holds a gun).
    float shootWeight() const;
    bool isDead() const { return deadTime_ >= 0; }

    /// Puts every limb back in its rest pose.
    void RestorePose();

    /// Seconds the shoot pose is held after the last "Shoot".
    static constexpr float kShootHold = 0.3f;
    /// Seconds the figure takes to fall after "Dead".
    static constexpr float kFallTime = 0.55f;

private:
    enum Limb { kBody, kLegLeft, kLegRight, kArmLeft, kArmRight, kTorso, kHead, kLimbCount };
    struct Rest {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
    };

    Transform* LimbAt(int limb) const;
    void TakeRestPoses();
    void ReadParameters(Animator* animator);
    void MeasureSpeed(float dt);
    void Pose(int limb, const Quat& turn, const Vec3& offset = {0, 0, 0});

    std::array<Rest, kLimbCount> rest_{};
    // Per limb, since a limb set after Awake is taken when first seen. Copies keep the
    // original's rest poses, not the pose it was in when copied.
    std::array<bool, kLimbCount> restTaken_{};
    Ref<Animator> animator_;
    Vec3 lastPosition_{0, 0, 0};
    bool hasLastPosition_ = false;
    float speed_ = 0;
    float cycleRate_ = 0;
    float runWeight_ = 0;
    float stride_ = 0;  // share of the full swing, by how fast the figure goes
    float phase_ = 0;   // run cycle, in cycles [0, 1)
    float breath_ = 0;  // idle clock, seconds
    float sinceShot_ = 1e6f;
    float deadTime_ = -1;
};

}  // namespace rm::look
