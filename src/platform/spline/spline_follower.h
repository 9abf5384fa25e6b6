#pragma once
// SplineFollower: carries its object along a Spline at a follow speed, turning it along the track.
//
// The follower keeps a distance along the spline. Each Update adds followSpeed times the frame's
// game step (so it stands still at time scale 0 and runs backwards at a negative speed), then
// places the object: at the curve point plus `offset`, where the offset is in the track's own frame
// (x to the right of the track, y up, z along it), and, with `applyRotation`, facing along the
// tangent with the spline object's up as up. An open track stops at its ends; a closed one wraps.
//
// Game code sets the travelled fraction directly (a knockback tweens it back); SetPercent places
// the object at once, so a tween that drives it is seen in the same frame.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"
#include "platform/spline/spline.h"

namespace rm {

class SplineFollower : public Behaviour {
    RM_COMPONENT(SplineFollower)
public:
    SplineFollower() = default;
    /// A copy follows the same track with the same settings; its end event starts with no
    /// listeners, since those belong to the original's users.
    SplineFollower(const SplineFollower& other)
        : Behaviour(other),
          spline(other.spline),
          followSpeed(other.followSpeed),
          follow(other.follow),
          applyRotation(other.applyRotation),
          offset(other.offset),
          distance_(other.distance_),
          atEnd_(other.atEnd_) {}

    Ref<Spline> spline;
    /// Units of track per second of game time.
    float followSpeed = 1.f;
    /// When false the follower stays where it is (it still obeys SetPercent).
    bool follow = true;
    /// Turn the object to face along the track.
    bool applyRotation = true;
    /// Offset from the curve in the track's frame (x right, y up, z forward).
    Vec3 offset{0, 0, 0};

    /// Raised once each time an open track's end is reached while moving forward.
    Event<> onEndReached;

    /// The travelled fraction of the track, 0 at the start and 1 at the end; 0 without a spline.
    float GetPercent() const;
    /// Moves to fraction PERCENT (clamped to [0, 1]) and places the object at once.
    void SetPercent(float percent);
    /// The travelled distance in track units.
    float GetDistance() const { return distance_; }
    void SetDistance(float distance);

    /// Puts the object where the follower's distance says (done by Update and SetPercent).
    void Place();

    void Start() override { Place(); }
    void Update() override;

private:
    float distance_ = 0;
    bool atEnd_ = false;
};

}  // namespace rm
