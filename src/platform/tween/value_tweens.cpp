/*
 * Creates tweens that begin tied to no object and act through the callbacks they are given. Each
 * builder fills a freshly begun slot and moves the callbacks in, running none of them itself. The
 * start value is either stored up front or left to a getter.
 */
#include "platform/tween/value_tweens.h"

#include "platform/tween/tween_system.h"

namespace rm::tween {

Tween Float(float from, float to, float duration, FloatSetter setter) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(TweenProperty::Float, {}, duration);
    TweenSlot& s = *system.Live(h);
    s.from.x = from;
    s.to.x = to;
    // Marks the start as given, since this tween has no getter to read one from.
    s.hasStartValue = true;
    system.CallbacksOf(h).floatSetter = std::move(setter);
    return h;
}

Tween To(FloatGetter getter, FloatSetter setter, float end, float duration) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(TweenProperty::Float, {}, duration);
    system.Live(h)->to.x = end;
    TweenCallbacks& cb = system.CallbacksOf(h);
    cb.floatGetter = std::move(getter);
    cb.floatSetter = std::move(setter);
    return h;
}

Tween ColorTo(ColorGetter getter, ColorSetter setter, const Color& end, float duration) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(TweenProperty::Color, {}, duration);
    system.Live(h)->to = Vec4(end.r, end.g, end.b, end.a);
    TweenCallbacks& cb = system.CallbacksOf(h);
    cb.colorGetter = std::move(getter);
    cb.colorSetter = std::move(setter);
    return h;
}

Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(TweenProperty::Call, {}, seconds);
    TweenSlot& s = *system.Live(h);
    s.realTime = ignoreTimeScale;
    s.ease = Ease::Linear;
    // The wait is the tween's duration: given 2 seconds, it completes its one loop after 2 seconds
    // and calls back. Killing it without completing drops the call.
    system.CallbacksOf(h).onComplete = std::move(callback);
    return h;
}

}  // namespace rm::tween
