/*
 * Starts tweens on a transform's scale or on a blend shape's weight. The two scale-to-zero methods
 * shrink to a tiny scale and share one completion callback that can destroy the object, while the
 * bounce chains two scale tweens by delay.
 */
#include <string>

#include "foundation/quorl_extensions.h"
#include "platform/core/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"

namespace {

constexpr float kTinyScale = 0.001f;  // not 0: a zero scale breaks inverse transforms

/// The completion of a scale-to-zero: destroy the object, if asked and if it still exists.
rm::TweenCallback DestroyWhenDone(rm::Transform& scaleObject, bool shouldDestroy) {
    if (!shouldDestroy) return {};
    // The callback runs after the tween's duration, when other code may already have destroyed the
    // object, so it holds a Ref and checks it instead of keeping a bare reference.
    return [object = rm::Ref<rm::GameObject>(&scaleObject.gameObject())] {
        rm::GameObject* o = object.get();
        if (!o) return;
        rm::Log::Info("Object " + o->name() + " is destroyed using ObjectScaleToZero()");
        rm::Destroy(o);
    };
}

}  // namespace

void QuorlExtensions::QX_ScaleToZero(rm::Transform& scaleObject, float time, bool shouldDestroy,
                                     bool shouldKillTweens) {
    // Must come before the new tween is started, or it would be killed along with the old ones.
    if (shouldKillTweens) rm::Tween::Kill(scaleObject);
    rm::tween::Scale(scaleObject, kTinyScale, time)
        .OnComplete(DestroyWhenDone(scaleObject, shouldDestroy));
}

void QuorlExtensions::QX_ScaleToZeroY(rm::Transform& scaleObject, float time, bool shouldDestroy,
                                      bool shouldKillTweens) {
    if (shouldKillTweens) rm::Tween::Kill(scaleObject);
    rm::tween::ScaleY(scaleObject, kTinyScale, time)
        .OnComplete(DestroyWhenDone(scaleObject, shouldDestroy));
}

rm::Tween QuorlExtensions::QX_Bounce(rm::Transform& bounceObject, const rm::Vec3& startScale,
                                     float totalTime, float changeAmount) {
    rm::Tween::Kill(bounceObject);
    // A bounce that interrupts another begins from the given scale, not from wherever the last one
    // stopped.
    bounceObject.SetLocalScale(startScale);
    const float half = totalTime / 2;
    rm::tween::Scale(bounceObject, startScale * changeAmount, half);
    // With totalTime 0.4 and changeAmount 1.2 the scale grows to 1.2 times by 0.2 s, and this
    // tween waits those 0.2 s before shrinking it back. Only this second tween is returned, so a
    // completion set by the caller belongs to the end of the bounce.
    return rm::tween::Scale(bounceObject, startScale, half).SetDelay(half);
}

rm::Tween QuorlExtensions::QX_SetBlendShapeWeight(rm::SkinnedMeshRenderer& skinnedMeshRenderer,
                                                  int index, float endValue, float duration) {
    rm::Ref<rm::SkinnedMeshRenderer> renderer(&skinnedMeshRenderer);
    return rm::tween::To(
               [renderer, index] { return renderer ? renderer->GetBlendShapeWeight(index) : 0.f; },
               [renderer, index](float w) {
                   if (renderer) renderer->SetBlendShapeWeight(index, w);
               },
               endValue, duration)
        .SetTarget(skinnedMeshRenderer);
}
