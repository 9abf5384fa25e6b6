#include "look/stick_figure_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/animator.h"

namespace rm::look {

namespace {

const Vec3 kPitch{1, 0, 0};  // positive swings a hanging limb back, leans an upright one forward
const Vec3 kRoll{0, 0, 1};   // positive swings a hanging limb towards +x
constexpr float kFullTurn = 6.28318531f;

constexpr float kStandSpeed = 0.3f;      // below this the figure stands
constexpr float kFullStrideSpeed = 5;    // from this speed on, limbs swing their whole angle
constexpr float kMinCycleRate = 0.9f;    // a slow walk still steps visibly
constexpr float kMaxCycleRate = 3.0f;    // a sprint does not blur
constexpr float kMaxMeasuredSpeed = 40;  // a teleport is not a sprint
constexpr float kSpeedSmoothing = 12;    // per second
constexpr float kRunBlend = 6;           // run weight per second, in and out
constexpr float kBobHeight = 0.06f;      // units the body rises mid-stride
constexpr float kBreathRate = 0.35f;     // breaths per second
constexpr float kShootFade = 0.15f;      // seconds the arm takes to drop after the hold
constexpr float kRecoilTime = 0.12f;
constexpr float kRecoilLift = 12;        // degrees the gun arm kicks up
constexpr float kRecoilPush = 0.05f;     // units the shoulder is pushed back

Quat Turn(float degrees, const Vec3& axis) { return math::AngleAxis(degrees, axis); }

}  // namespace

StickFigureAnimation::StickFigureAnimation(const StickFigureAnimation& other)
    : Behaviour(other),
      body(other.body),
      legLeft(other.legLeft),
      legRight(other.legRight),
      armLeft(other.armLeft),
      armRight(other.armRight),
      torso(other.torso),
      head(other.head),
      holdsGun(other.holdsGun),
      aimAngle(other.aimAngle),
      strideAngle(other.strideAngle),
      armSwingAngle(other.armSwingAngle),
      leanAngle(other.leanAngle),
      cyclesPerUnit(other.cyclesPerUnit),
      walkSpeed(other.walkSpeed),
      rest_(other.rest_),
      restTaken_(other.restTaken_) {}

Transform* StickFigureAnimation::LimbAt(int limb) const {
    switch (limb) {
        case kBody: return body.get();
        case kLegLeft: return legLeft.get();
        case kLegRight: return legRight.get();
        case kArmLeft: return armLeft.get();
        case kArmRight: return armRight.get();
        case kTorso: return torso.get();
        case kHead: return head.get();
        default: return nullptr;
    }
}

void StickFigureAnimation::TakeRestPoses() {
    for (int i = 0; i < kLimbCount; ++i) {
        if (restTaken_[i]) continue;
        if (const Transform* t = LimbAt(i)) {
            rest_[i] = {t->localPosition(), t->localRotation()};
            restTaken_[i] = true;
        }
    }
}

void StickFigureAnimation::Awake() {
    animator_ = gameObject().GetComponent<Animator>();
    TakeRestPoses();
}

void StickFigureAnimation::OnEnable() { hasLastPosition_ = false; }

void StickFigureAnimation::OnDisable() { RestorePose(); }

void StickFigureAnimation::RestorePose() {
    for (int i = 0; i < kLimbCount; ++i)
        if (Transform* t = LimbAt(i); t && restTaken_[i]) {
            t->SetLocalPosition(rest_[i].position);
            t->SetLocalRotation(rest_[i].rotation);
        }
}

float StickFigureAnimation::shootWeight() const {
    if (holdsGun) return 1;
    if (sinceShot_ <= kShootHold) return 1;
    return math::Clamp01(1 - (sinceShot_ - kShootHold) / kShootFade);
}

void StickFigureAnimation::ReadParameters(Animator* animator) {
    if (!animator) return;
    // Consumed as a state machine would take its transition; a trigger fired again before the
    // pose ends starts the kick over and keeps the arm up.
    if (animator->IsTriggerSet("Shoot")) {
        animator->ResetTrigger("Shoot");
        sinceShot_ = 0;
    }
    if (animator->IsTriggerSet("Dead")) {
        animator->ResetTrigger("Dead");
        if (deadTime_ < 0) deadTime_ = 0;
    }
}

void StickFigureAnimation::MeasureSpeed(float dt) {
    const Vec3 position = transform().position();
    if (hasLastPosition_ && dt > 0) {
        const float measured = std::min(math::Distance(position, lastPosition_) / dt, kMaxMeasuredSpeed);
        speed_ += (measured - speed_) * (1 - std::exp(-dt * kSpeedSmoothing));
    }
    lastPosition_ = position;
    hasLastPosition_ = true;
}

void StickFigureAnimation::Pose(int limb, const Quat& turn, const Vec3& offset) {
    Transform* t = LimbAt(limb);
    if (!t || !restTaken_[limb]) return;
    t->SetLocalPosition(rest_[limb].position + offset);
    t->SetLocalRotation(rest_[limb].rotation * turn);
}

void StickFigureAnimation::LateUpdate() {
    TakeRestPoses();
    if (!animator_) animator_ = gameObject().GetComponent<Animator>();
    const float dt = Time::deltaTime();
    Animator* animator = animator_.get();
    ReadParameters(animator);
    MeasureSpeed(dt);

    // The animator's speed scales the pose's clock only: 0 freezes the figure mid-stride.
    const float step = dt * (animator ? std::max(animator->speed(), 0.f) : 1.f);
    const bool walking = animator && animator->GetBool("Walk");
    const float pace = std::max(speed_, walking ? walkSpeed : 0.f);
    const bool moving = pace > kStandSpeed && !isDead();

    cycleRate_ = moving ? math::Clamp(pace * cyclesPerUnit, kMinCycleRate, kMaxCycleRate) : 0.f;
    if (moving) stride_ = math::Clamp(pace / kFullStrideSpeed, 0.45f, 1.f);
    runWeight_ = math::MoveTowards(runWeight_, moving ? 1.f : 0.f, kRunBlend * step);
    phase_ = math::Repeat(phase_ + cycleRate_ * step, 1);
    breath_ += step;
    sinceShot_ += step;
    if (isDead()) deadTime_ += step;

    if (isDead()) {
        // Onto its back, arms flung out; every other motion has stopped.
        const float f = math::Clamp01(deadTime_ / kFallTime);
        const float e = 1 - (1 - f) * (1 - f) * (1 - f);
        Pose(kBody, Turn(-90 * e, kPitch), {0, 0.12f * e, 0});
        Pose(kLegLeft, Turn(-12 * e, kRoll));
        Pose(kLegRight, Turn(12 * e, kRoll));
        Pose(kArmLeft, Turn(-75 * e, kRoll) * Turn(-30 * e, kPitch));
        Pose(kArmRight, Turn(75 * e, kRoll) * Turn(-30 * e, kPitch));
        Pose(kTorso, Quat(1, 0, 0, 0));
        Pose(kHead, Turn(-20 * e, kPitch));
        return;
    }

    const float swing = std::sin(kFullTurn * phase_);
    const float run = runWeight_ * stride_;
    const float still = 1 - runWeight_;
    const float breath = std::sin(kFullTurn * kBreathRate * breath_) * still;
    const float recoil = sinceShot_ < kRecoilTime ? (1 - sinceShot_ / kRecoilTime) * (1 - sinceShot_ / kRecoilTime) : 0.f;

    Pose(kBody, Quat(1, 0, 0, 0), {0, kBobHeight * run * std::abs(swing), 0});
    // The left leg leads as the swing goes positive; each arm swings with the opposite leg.
    Pose(kLegLeft, Turn(-strideAngle * run * swing, kPitch));
    Pose(kLegRight, Turn(strideAngle * run * swing, kPitch));
    Pose(kArmLeft, Turn(armSwingAngle * run * swing, kPitch) * Turn(-(3 + 2 * breath) * still, kRoll));

    const Quat freeArm = Turn(-armSwingAngle * run * swing, kPitch) * Turn((3 + 2 * breath) * still, kRoll);
    const Quat aimedArm = Turn(-(aimAngle + kRecoilLift * recoil), kPitch);
    Pose(kArmRight, glm::slerp(freeArm, aimedArm, shootWeight()), {0, 0, -kRecoilPush * recoil});

    Pose(kTorso, Turn(leanAngle * runWeight_ + 1.5f * breath - 4 * recoil, kPitch), {0, 0.012f * breath, 0});
    // The head keeps looking ahead while the torso leans.
    Pose(kHead, Turn(-0.6f * leanAngle * runWeight_ - 1.5f * breath, kPitch));
}

}  // namespace rm::look
