/*
 * Carries out the calls made on tween handles. Each method that acts on one tween first resolves
 * its handle through Look and does nothing when no live slot is found, so an old handle can be
 * kept and called. Options are written into the slot, callbacks into the system's separate record,
 * and kills are passed to the system. Options that ReadStartValue uses up are accepted only while
 * the tween is waiting.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/tween/tween_system.h"

namespace rm {

namespace {

// The live slot of H with its system, or nulls: every handle call starts here.
struct Found {
    // Both pointers are set or both are null, so callers test only slot.
    TweenSystem* system = nullptr;
    TweenSlot* slot = nullptr;
};
Found Look(const Tween& h) {
    TweenSystem* system = TweenSystem::Find();
    if (!system) return {};
    TweenSlot* slot = system->Live(h);
    return slot ? Found{system, slot} : Found{};
}

// The slot stores its loop count as int16_t.
constexpr int kMaxLoops = INT16_MAX;

// Lists the properties that don't need a transform. A new one of that kind must be added here, or
// SetTarget will refuse it.
bool DrivesATransform(TweenProperty p) {
    return p != TweenProperty::Float && p != TweenProperty::Color && p != TweenProperty::Call;
}

}  // namespace

bool Tween::IsActive() const { return Look(*this).slot != nullptr; }

Tween Tween::SetEase(Ease ease) const {
    if (auto f = Look(*this); f.slot) f.slot->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A delay is kept as negative elapsed time: 2 seconds stores -2. A second call replaces the
    // delay, it does not add to it.
    if (auto f = Look(*this); f.slot && f.slot->state == TweenState::Waiting)
        f.slot->elapsed = seconds > 0 ? -seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (auto f = Look(*this); f.slot) {
        // Clamped before the cast so a large count can't wrap: 40000 becomes 32767, 0 becomes 1
        // and -5 becomes -1.
        f.slot->loops = static_cast<int16_t>(loops < 0 ? -1 : std::clamp(loops, 1, kMaxLoops));
        f.slot->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (auto f = Look(*this); f.slot && f.slot->state == TweenState::Waiting) f.slot->relative = relative;
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    // Once started, duration already holds seconds and not a speed.
    if (auto f = Look(*this); f.slot && f.slot->state == TweenState::Waiting) f.slot->speedBased = speedBased;
    return *this;
}

Tween Tween::SetIgnoreTimeScale(bool ignore) const {
    if (auto f = Look(*this); f.slot) f.slot->realTime = ignore;
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    if (auto f = Look(*this); f.slot) {
        TweenSlot& s = *f.slot;
        // A negative factor stops the tween; it does not play it backwards. On a running tween
        // with 4 second loops, factor 2 stores a rate of 0.5 loops per second.
        if (scale < 0) scale = 0;
        // A running tween keeps its rate in loops per second (see TweenSlot::elapsed).
        if (s.state == TweenState::Waiting) s.rate = scale;
        else s.rate = s.duration > 0 ? scale / s.duration : 0;
    }
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    if (auto f = Look(*this); f.slot) {
        // AsTransform casts the target without checking its type, so a transform tween must never
        // be tied to another kind of object.
        if (DrivesATransform(f.slot->property)) {
            Log::Error("a transform tween is tied to its transform; SetTarget(" + target.name() +
                       ") was ignored");
        } else {
            f.slot->target = target.Id();
        }
    }
    return *this;
}

Tween Tween::OnStart(TweenCallback callback) const {
    if (auto f = Look(*this); f.slot) f.system->CallbacksOf(*this).onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
    if (auto f = Look(*this); f.slot) {
        // Read before the move below, which leaves callback empty.
        f.slot->hasOnUpdate = static_cast<bool>(callback);
        f.system->CallbacksOf(*this).onUpdate = std::move(callback);
    }
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const {
    if (auto f = Look(*this); f.slot) f.system->CallbacksOf(*this).onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (auto f = Look(*this); f.slot) f.system->Kill(*this, complete);
}

float Tween::Duration() const {
    auto f = Look(*this);
    // Until a speed-based tween starts, this is still the speed it was given.
    return f.slot ? f.slot->duration : 0.f;
}

int Tween::Kill(const Object& target, bool complete) { return Kill(target.Id(), complete); }

int Tween::Kill(const Object* target, bool complete) { return target ? Kill(target->Id(), complete) : 0; }

int Tween::Kill(ObjectId target, bool complete) {
    TweenSystem* system = TweenSystem::Find();
    // With no system there are no tweens to kill, and the call does not create one.
    return system ? system->KillTarget(target, complete) : 0;
}

bool Tween::IsTweening(const Object& target) {
    TweenSystem* system = TweenSystem::Find();
    return system && system->IsTweening(target.Id());
}

void Tween::KillAll(bool complete) {
    if (TweenSystem* system = TweenSystem::Find()) system->KillAll(complete);
}

}  // namespace rm
