/*
 * Advances a stored distance along a spline and places the object from it. Update moves by speed
 * and frame time, while SetDistance and SetPercent jump; these paths wrap or clamp the distance
 * before Place reads it.
 */
#include "platform/spline/spline_follower.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace rm {

float SplineFollower::GetPercent() const {
    const Spline* s = spline.get();
    const float length = s ? s->Length() : 0.f;
    return length > 0 ? math::Clamp01(distance_ / length) : 0.f;
}

void SplineFollower::SetPercent(float percent) {
    const Spline* s = spline.get();
    SetDistance(s ? math::Clamp01(percent) * s->Length() : 0.f);
}

void SplineFollower::SetDistance(float distance) {
    const Spline* s = spline.get();
    if (!s) {
        distance_ = 0;
        return;
    }
    const float length = s->Length();
    distance_ = s->closed() && length > 0 ? math::Repeat(distance, length)
                                          : math::Clamp(distance, 0.f, length);
    // Recording the end here without raising the event means a jump to the end stays silent, in
    // the next Update too.
    atEnd_ = !s->closed() && distance_ >= length;
    Place();
}

void SplineFollower::Update() {
    const Spline* s = spline.get();
    if (!follow || !s || followSpeed == 0) return;
    const float length = s->Length();
    const float next = distance_ + followSpeed * Time::deltaTime();
    if (s->closed() && length > 0) {
        distance_ = math::Repeat(next, length);
    } else {
        distance_ = math::Clamp(next, 0.f, length);
        const bool reached = followSpeed > 0 && distance_ >= length;
        if (reached && !atEnd_) {
            // Flag and placement come before the event, so listeners see the object at the end,
            // and a listener that moves it is not overridden afterwards.
            atEnd_ = true;
            Place();
            onEndReached.Raise();
            return;
        }
        // Moving away from the end rearms the event.
        atEnd_ = reached;
    }
    Place();
}

void SplineFollower::Place() {
    const Spline* s = spline.get();
    if (!s) return;
    const Spline::Placement at = s->PlacementAtDistance(distance_);
    // The offset is turned by this frame even when the object itself is not rotated.
    const Quat frame = math::LookRotation(at.tangent, s->transform().up());
    Transform& t = transform();
    if (applyRotation) t.SetPositionAndRotation(at.position + frame * offset, frame);
    else t.SetPosition(at.position + frame * offset);
}

}  // namespace rm
