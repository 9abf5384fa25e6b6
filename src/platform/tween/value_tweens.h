#pragma once
// Tweens of plain values through a setter, and delayed calls. They are tied to nothing unless
// told (Tween::SetTarget(owner)): tie one to the object its callbacks use, so that the object's
// destruction ends it before a callback could reach a dead object.

#include "platform/tween/tween.h"

namespace rm::tween {

/// A float from FROM to TO over DURATION seconds; SETTER gets every value.
Tween Float(float from, float to, float duration, FloatSetter setter);
/// A float from what GETTER reads when the tween starts, to END; SETTER gets every value.
Tween To(FloatGetter getter, FloatSetter setter, float end, float duration);
/// A colour from what GETTER reads when the tween starts, to END.
Tween ColorTo(ColorGetter getter, ColorSetter setter, const Color& end, float duration);
/// Calls CALLBACK after SECONDS of game time (of real time with IGNORE_TIME_SCALE).
Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = false);

}  // namespace rm::tween
