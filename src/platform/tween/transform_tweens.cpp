/*
 * Starts the tweens that drive a transform. Each builder picks a property and, directly or through
 * a shared helper, has the tween system begin a tween under the transform's id, then fills the new
 * slot with the end value and any extra numbers. The transform's current value is not read here;
 * ReadStartValue does that, which is why END is stored just as the caller gave it.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/tween/tween_system.h"

namespace rm::tween {

namespace {

Tween Start(Transform& t, TweenProperty property, const Vec4& to, float duration) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(property, t.Id(), duration);
    // Live's result is used without a check, so this relies on Begin returning the handle of a
    // live slot.
    system.Live(h)->to = to;
    return h;
}

Tween StartAxis(Transform& t, TweenProperty property, int axis, float end, float duration) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(property, t.Id(), duration);
    TweenSlot& s = *system.Live(h);
    s.axis = static_cast<uint8_t>(axis);
    // The end value goes in x whichever axis is driven; s.axis alone picks the component. MoveY to
    // 5 stores axis 1 and to.x = 5.
    s.to.x = end;
    return h;
}

Tween StartJump(Transform& t, TweenProperty property, const Vec3& end, float power, int jumps,
                float duration) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(property, t.Id(), duration);
    TweenSlot& s = *system.Live(h);
    s.to = Vec4(end, 0);
    // Comes after the assignment to s.to, which clears w: jumps and punches keep their extra
    // numbers in w.
    s.SetJump(power, jumps);
    return h;
}

}  // namespace

Tween Move(Transform& t, const Vec3& end, float d) { return Start(t, TweenProperty::Position, Vec4(end, 0), d); }
Tween MoveX(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::PositionAxis, 0, end, d); }
Tween MoveY(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::PositionAxis, 1, end, d); }
Tween MoveZ(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::PositionAxis, 2, end, d); }

Tween LocalMove(Transform& t, const Vec3& end, float d) {
    return Start(t, TweenProperty::LocalPosition, Vec4(end, 0), d);
}
Tween LocalMoveX(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::LocalPositionAxis, 0, end, d); }
Tween LocalMoveY(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::LocalPositionAxis, 1, end, d); }
Tween LocalMoveZ(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::LocalPositionAxis, 2, end, d); }

// END is stored as Euler angles in degrees. ReadStartValue turns it into a quaternion, or keeps
// angles for a relative turn.
Tween Rotate(Transform& t, const Vec3& end, float d) { return Start(t, TweenProperty::Rotation, Vec4(end, 0), d); }
Tween LocalRotate(Transform& t, const Vec3& end, float d) {
    return Start(t, TweenProperty::LocalRotation, Vec4(end, 0), d);
}

Tween Scale(Transform& t, const Vec3& end, float d) { return Start(t, TweenProperty::Scale, Vec4(end, 0), d); }
Tween Scale(Transform& t, float end, float d) { return Scale(t, Vec3(end), d); }
Tween ScaleX(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::ScaleAxis, 0, end, d); }
Tween ScaleY(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::ScaleAxis, 1, end, d); }
Tween ScaleZ(Transform& t, float end, float d) { return StartAxis(t, TweenProperty::ScaleAxis, 2, end, d); }

Tween PunchScale(Transform& t, const Vec3& punch, float d, int vibrato, float elasticity) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(TweenProperty::PunchScale, t.Id(), d);
    TweenSlot& s = *system.Live(h);
    s.to = Vec4(punch, 0);
    // A punch borrows the jump's fields: elasticity sits where a jump keeps its power, vibrato
    // where it keeps its count, and WriteValue reads them back that way. The clamp keeps backward
    // swings from being amplified.
    s.SetJump(math::Clamp01(elasticity), vibrato);
    return h;
}

Tween Jump(Transform& t, const Vec3& end, float power, int jumps, float d) {
    return StartJump(t, TweenProperty::Jump, end, power, jumps, d);
}
Tween LocalJump(Transform& t, const Vec3& end, float power, int jumps, float d) {
    return StartJump(t, TweenProperty::LocalJump, end, power, jumps, d);
}

}  // namespace rm::tween
