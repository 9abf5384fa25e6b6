#pragma once
// Tween: a handle to one running tween. Builders (transform_tweens.h, value_tweens.h,
// ui_tweens.h) start a tween and return its handle; the setters below shape it before it starts
// and return the handle again, so they chain:
//
//     tween::LocalMoveX(gate, -8, 4).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
//
// A handle is a small value (slot and generation), never an owner: copying it is free, and once
// its tween has ended (completed, killed, or its target destroyed) every call on it does nothing.
// Options set after the tween has started (after its delay) take effect from the next frame, but
// the start value, relative end and speed-based duration are fixed when it starts.

#include <cstdint>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/small_function.h"

namespace rm {

using TweenCallback = SmallFunction<void()>;
using FloatSetter = SmallFunction<void(float)>;
using FloatGetter = SmallFunction<float()>;
using ColorSetter = SmallFunction<void(const Color&)>;
using ColorGetter = SmallFunction<Color()>;

enum class LoopType : uint8_t {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // loops alternate: start to end, then end back to start
};

class Tween {
public:
    /// A handle to no tween.
    Tween() = default;

    /// True while the tween waits for its delay or runs.
    bool IsActive() const;

    Tween SetEase(Ease ease) const;
    /// Seconds to wait, from now, before starting (and reading the start value). Only before the
    /// tween has started.
    Tween SetDelay(float seconds) const;
    /// LOOPS plays in all (1: once; at most 32767); -1 plays forever and never completes.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// The end value is an offset from the start value.
    Tween SetRelative(bool relative = true) const;
    /// The duration given is a speed (units, or degrees, per second); the duration becomes the
    /// distance to go divided by it, measured when the tween starts.
    Tween SetSpeedBased(bool speedBased = true) const;
    /// Advance by the real step, so the tween runs on at time scale 0.
    Tween SetIgnoreTimeScale(bool ignore = true) const;
    /// This tween's own speed factor, on top of the engine's time scale (when it follows it).
    Tween SetTimeScale(float scale) const;
    /// Ties the tween to TARGET: Kill(TARGET) kills it and TARGET's destruction ends it quietly.
    /// Transform, image and text tweens are tied to what they drive already.
    Tween SetTarget(const Object& target) const;

    /// Called once, when the delay is over and the start value has been read.
    Tween OnStart(TweenCallback callback) const;
    /// Called every frame the tween writes its value, after writing it.
    Tween OnUpdate(TweenCallback callback) const;
    /// Called once, when the last loop ends (or on Kill with complete). Replaces a delayed call's
    /// callback, which is its completion.
    Tween OnComplete(TweenCallback callback) const;

    /// Ends the tween now. With COMPLETE it first jumps to its end value and runs its completion.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    /// Seconds per loop; for a speed-based tween, known once it has started. 0 once ended.
    float Duration() const;

    /// Kills every tween tied to TARGET: the transform for transform tweens (not its game
    /// object), the component for image and text tweens, the SetTarget owner otherwise. Returns
    /// how many. Safe inside any tween callback.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int Kill(ObjectId target, bool complete = false);
    template <class T>
    static int Kill(const Ref<T>& target, bool complete = false) { return Kill(target.Id(), complete); }
    /// True when a tween tied to TARGET waits or runs.
    static bool IsTweening(const Object& target);
    /// Kills every tween of the current engine.
    static void KillAll(bool complete = false);

    bool operator==(const Tween&) const = default;

private:
    friend class TweenSystem;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // slots start at generation 1, so a default handle matches none
};

}  // namespace rm
