#pragma once
// Tweens of a transform's position, rotation and scale. Each is tied to the transform: it ends
// quietly when the transform's object is destroyed, and Tween::Kill(transform) stops it. DURATION
// is in seconds (a speed once SetSpeedBased). Angles are Euler angles in degrees.

#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace rm::tween {

/// World position to END.
Tween Move(Transform& t, const Vec3& end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
/// Local position to END.
Tween LocalMove(Transform& t, const Vec3& end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);

/// World rotation to the Euler angles END, turning the short way round (relative: by END,
/// however far that is).
Tween Rotate(Transform& t, const Vec3& end, float duration);
Tween LocalRotate(Transform& t, const Vec3& end, float duration);

/// Local scale to END (a vector, or the same value on every axis).
Tween Scale(Transform& t, const Vec3& end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);

/// Kicks the local scale by PUNCH and lets it swing back VIBRATO half-swings, the swings past
/// the start scaled by ELASTICITY (0..1). Ends on the scale it began with.
Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);

/// World position to END in JUMPS arcs of height POWER: the height follows the arcs in time
/// while the other axes ease. Speed-based, its way is the straight path plus each arc's rise
/// and fall (2 x POWER x JUMPS), so a jump in place of one arc lasts 2 x POWER / speed.
Tween Jump(Transform& t, const Vec3& end, float power, int jumps, float duration);
/// The same in the parent's space (local position).
Tween LocalJump(Transform& t, const Vec3& end, float power, int jumps, float duration);

}  // namespace rm::tween
