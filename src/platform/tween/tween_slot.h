#pragma once
// The storage of one tween inside the tween system: what it drives, how far it has run, and its
// callbacks. The hot part (read every frame) and the callbacks (read rarely) live apart so the
// per-frame walk touches as little memory as it can. Only the tween engine includes this.

#include <cstdint>

#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/tween/tween.h"

namespace rm {

/// What a tween writes, and so how it reads its start value.
enum class TweenProperty : uint8_t {
    Position, LocalPosition,
    PositionAxis, LocalPositionAxis,  // one axis of either (TweenSlot::axis)
    Rotation, LocalRotation,
    Scale, ScaleAxis,
    PunchScale,
    Jump, LocalJump,
    Float,       // from a given start value, or read from a getter
    Color,       // read from a getter
    Call,        // writes nothing: a delayed call
};

enum class TweenState : uint8_t {
    Free,     // in the free list
    Waiting,  // started, still in its delay; start value not read yet
    Running,
    Dead,     // ended; handles no longer match; recycled at the end of the next advance
};

// One cache line: the per-frame walk reads nothing else for a transform tween.
struct alignas(64) TweenSlot {
    // Values: a Vec3 (x y z), a float (x), a colour (r g b a) or a quaternion (x y z w). The
    // jump and punch tweens keep their extra numbers in the spare w lanes (see jumpPower()...).
    Vec4 from{0};
    Vec4 to{0};

    ObjectId target;           // the thing whose death ends this tween quietly; may be null
    uint32_t generation = 1;   // bumped when the tween ends, so old handles stop matching

    float duration = 0;        // one loop, in seconds (or the speed, until start when speed based)
    // While waiting: seconds, negative until the delay is over, advanced by step x time scale.
    // Once running: loops played (1.5 = half way into the second), advanced by step x rate, so
    // the per-frame walk never divides.
    float elapsed = 0;
    float rate = 1;            // the tween's time scale; once running, time scale / duration
    int16_t loops = 1;         // plays in all; -1 forever

    TweenProperty property = TweenProperty::Call;
    TweenState state = TweenState::Free;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    uint8_t axis = 0;          // 0, 1, 2: x, y, z for the single-axis properties
    bool relative : 1 = false;       // END is an offset from the start value
    bool speedBased : 1 = false;     // DURATION is a speed in units (or degrees) per second
    bool realTime : 1 = false;       // advances by the real step, ignoring the time scale
    bool hasStartValue : 1 = false;  // FROM was given (a float tween), not read at start
    bool eulerPath : 1 = false;      // rotation turns through Euler angles (relative rotations)
    bool hasOnUpdate : 1 = false;

    // Jump: arc height and number of arcs. Punch: elasticity and vibrato.
    float jumpPower() const { return to.w; }
    int jumpCount() const { return static_cast<int>(from.w); }
    void SetJump(float power, int count) { to.w = power; from.w = static_cast<float>(count); }
};
static_assert(sizeof(TweenSlot) == 64, "a tween's hot state is one cache line");

struct TweenCallbacks {
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onComplete;
    FloatSetter floatSetter;
    FloatGetter floatGetter;
    ColorSetter colorSetter;
    ColorGetter colorGetter;

    void Reset() {
        onStart.reset();
        onUpdate.reset();
        onComplete.reset();
        floatSetter.reset();
        floatGetter.reset();
        colorSetter.reset();
        colorGetter.reset();
    }
};

}  // namespace rm
