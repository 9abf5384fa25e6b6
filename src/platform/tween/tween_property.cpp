/*
 * Reads the start value of a tween and writes its progress, for every kind of property.
 * ReadStartValue comes first: it fills s.from, turns a relative end into an absolute one, measures
 * the distance and converts a speed into a duration. WriteValue then blends from s.from to s.to
 * without changing the slot. What those two vectors hold depends on the property (a vector, one
 * number in x, a quaternion, Euler angles or a colour), so a change to one function's layout needs
 * the same change in the other.
 */
#include "platform/tween/tween_property.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"

namespace rm {

namespace {

Vec3 V3(const Vec4& v) { return Vec3(v); }
Vec4 V4(const Vec3& v) { return Vec4(v, 0); }
// Sets x y z and keeps w, where jumps and punches keep their extra numbers.
void SetXyz(Vec4& out, const Vec3& v) { out = Vec4(v, out.w); }
Vec4 V4(const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); }
// Quat takes w first while the Vec4 keeps it last; this must stay the inverse of the V4 above.
Quat Q(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 V4(const Color& c) { return Vec4(c.r, c.g, c.b, c.a); }
Color C(const Vec4& v) { return Color{v.x, v.y, v.z, v.w}; }

// Transform tweens are always tied to their transform, so TARGET is one.
Transform& AsTransform(Object* target) { return *static_cast<Transform*>(target); }

// The default covers the local position kinds, LocalJump included. WriteVec3 must group the
// properties in the same way, or a value read in one space would be written in another.
Vec3 ReadVec3(TweenProperty p, const Transform& t) {
    switch (p) {
        case TweenProperty::Position:
        case TweenProperty::PositionAxis:
        case TweenProperty::Jump: return t.position();
        case TweenProperty::Scale:
        case TweenProperty::ScaleAxis:
        case TweenProperty::PunchScale: return t.localScale();
        default: return t.localPosition();
    }
}

void WriteVec3(TweenProperty p, Transform& t, const Vec3& v) {
    switch (p) {
        case TweenProperty::Position:
        case TweenProperty::PositionAxis:
        case TweenProperty::Jump: t.SetPosition(v); break;
        case TweenProperty::Scale:
        case TweenProperty::ScaleAxis:
        case TweenProperty::PunchScale: t.SetLocalScale(v); break;
        default: t.SetLocalPosition(v); break;
    }
}

// A punch leaves and comes back VIBRATO half-swings, shrinking to nothing by the end; the swings
// past the start are scaled by ELASTICITY (0: it never goes below where it began).
float PunchOffset(float p, int vibrato, float elasticity) {
    const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    const float wave = std::sin(math::kPi * swings * p);
    // Reaches 0 at p = 1, so the punch ends on the starting scale. With vibrato 2, p = 0.25 gives
    // 0.75 and p = 0.75 gives -0.25 times elasticity.
    const float decay = 1 - p;
    return wave >= 0 ? wave * decay : wave * decay * elasticity;
}

// Height above the straight path from start to end: JUMPS equal arcs of height POWER.
float JumpHeight(float p, float power, int jumps) {
    const float n = static_cast<float>(jumps < 1 ? 1 : jumps);
    float u = p * n;
    // Keeps only the position within the current arc. With 2 jumps, p = 0.75 gives 1.5, so u is
    // 0.5, the top of the second arc.
    u -= std::floor(u);
    // Past the end no further arc may begin.
    if (p >= 1) u = 0;
    // 4 * u * (1 - u) is 0 at both ends of an arc and 1 in the middle, so the peak is POWER
    // itself.
    return power * 4 * u * (1 - u);
}

// A speed of zero or less gives a duration of 0 and avoids the division.
float DurationFromSpeed(float speed, float distance) { return speed > 0 ? distance / speed : 0; }

}  // namespace

// Run this once per start: a relative end is resolved in place, so a second run on the same slot
// would add the offset again.
void ReadStartValue(TweenSlot& s, TweenCallbacks& cb, Object* target) {
    float distance = 0;
    switch (s.property) {
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
        case TweenProperty::Scale:
        case TweenProperty::Jump:
        case TweenProperty::LocalJump: {
            const Vec3 from = ReadVec3(s.property, AsTransform(target));
            // A plain assignment would wipe w, and the jump's power and count are still needed
            // below.
            SetXyz(s.from, from);
            if (s.relative) SetXyz(s.to, from + V3(s.to));
            // Measured after the relative end is resolved, so it is the real way to go in both
            // cases.
            distance = glm::length(V3(s.to) - from);
            // A jump's way is its arcs too: each rises POWER and falls it again, so a jump in
            // place still takes time at a speed.
            if (s.property == TweenProperty::Jump || s.property == TweenProperty::LocalJump)
                distance += 2 * std::fabs(s.jumpPower()) * static_cast<float>(std::max(1, s.jumpCount()));
            break;
        }
        case TweenProperty::PositionAxis:
        case TweenProperty::LocalPositionAxis:
        case TweenProperty::ScaleAxis: {
            // Only the driven component is stored, in x to match s.to.x.
            s.from.x = ReadVec3(s.property, AsTransform(target))[s.axis];
            if (s.relative) s.to.x += s.from.x;
            distance = std::fabs(s.to.x - s.from.x);
            break;
        }
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation: {
            const Transform& t = AsTransform(target);
            const Quat from = s.property == TweenProperty::Rotation ? t.rotation() : t.localRotation();
            if (s.relative) {
                // A relative turn goes the whole way asked, several turns included.
                s.eulerPath = true;
                // Tells WriteValue that s.from and s.to hold angles here. From 30 degrees with 720
                // to go the end is 750, which as a quaternion would be the same orientation as 30.
                const Vec3 fromEuler = math::QuatToEuler(from);
                s.from = V4(fromEuler);
                s.to = V4(fromEuler + V3(s.to));
                distance = glm::length(V3(s.to) - fromEuler);
            } else {
                // An absolute one turns the short way round to the end orientation.
                const Quat to = math::EulerToQuat(V3(s.to));
                s.from = V4(from);
                s.to = V4(to);
                distance = math::Angle(from, to);
            }
            break;
        }
        case TweenProperty::PunchScale:
            SetXyz(s.from, AsTransform(target).localScale());
            // s.to is the size of the kick, not a scale to arrive at, so it is never added to the
            // start and SetRelative changes nothing.
            distance = glm::length(V3(s.to));
            break;
        case TweenProperty::Float:
            // A start value given beforehand wins over the getter; with neither, the tween starts
            // from 0.
            if (!s.hasStartValue) s.from.x = cb.floatGetter ? cb.floatGetter() : 0.f;
            if (s.relative) s.to.x += s.from.x;
            distance = std::fabs(s.to.x - s.from.x);
            break;
        case TweenProperty::Color:
            // Without a getter, s.from keeps what the slot already held.
            if (cb.colorGetter) s.from = V4(cb.colorGetter());
            if (s.relative) s.to += s.from;
            distance = glm::length(s.to - s.from);
            break;
        case TweenProperty::Call:
            break;
    }
    // Up to here duration holds the speed. A distance of 12 at speed 4 becomes 3 seconds.
    if (s.speedBased) s.duration = DurationFromSpeed(s.duration, distance);
}

void WriteValue(const TweenSlot& s, const TweenCallbacks& cb, Object* target, float eased, float linear) {
    switch (s.property) {
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
        case TweenProperty::Scale:
            // The blend is not clamped, so an overshooting ease passes the end: from 0 to 10,
            // eased 1.1 writes 11.
            WriteVec3(s.property, AsTransform(target), V3(s.from) + (V3(s.to) - V3(s.from)) * eased);
            break;
        case TweenProperty::PositionAxis:
        case TweenProperty::LocalPositionAxis:
        case TweenProperty::ScaleAxis: {
            Transform& t = AsTransform(target);
            // Read afresh on each write so the other two components keep whatever else has set
            // them. This lets MoveX and MoveY run on one transform together.
            Vec3 v = ReadVec3(s.property, t);
            v[s.axis] = s.from.x + (s.to.x - s.from.x) * eased;
            WriteVec3(s.property, t, v);
            break;
        }
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation: {
            Transform& t = AsTransform(target);
            // Angles are blended directly to keep whole turns; slerp takes the shorter arc between
            // the two orientations.
            const Quat q = s.eulerPath
                               ? math::EulerToQuat(V3(s.from) + (V3(s.to) - V3(s.from)) * eased)
                               : glm::slerp(Q(s.from), Q(s.to), eased);
            if (s.property == TweenProperty::Rotation) t.SetRotation(q);
            else t.SetLocalRotation(q);
            break;
        }
        case TweenProperty::PunchScale:
            // Always offset from the stored start scale, not the current one, so the kicks don't
            // pile up from frame to frame.
            AsTransform(target).SetLocalScale(V3(s.from) + V3(s.to) * PunchOffset(eased, s.jumpCount(), s.jumpPower()));
            break;
        case TweenProperty::Jump:
        case TweenProperty::LocalJump: {
            const Vec3 from = V3(s.from), to = V3(s.to);
            Vec3 v = from + (to - from) * eased;
            // Height follows linear time, so the ease can't distort the arcs. Rising from 0 to 4
            // in one jump of power 3, halfway gives 2 + 3 = 5.
            v.y = from.y + (to.y - from.y) * linear + JumpHeight(linear, s.jumpPower(), s.jumpCount());
            WriteVec3(s.property, AsTransform(target), v);
            break;
        }
        case TweenProperty::Float:
            // A tween without a setter still runs; it just writes nothing.
            if (cb.floatSetter) cb.floatSetter(s.from.x + (s.to.x - s.from.x) * eased);
            break;
        case TweenProperty::Color:
            if (cb.colorSetter) cb.colorSetter(C(s.from + (s.to - s.from) * eased));
            break;
        case TweenProperty::Call:
            break;
    }
}

}  // namespace rm
