/*
 * Switches behaviours on and off and passes their routines to the current engine's scheduler.
 * Delayed calls are small coroutines that go through StartRoutine, so they need a live, active
 * object just as other routines do. Without a current engine, stopping does nothing and starting
 * fails.
 */
#include "platform/core/behaviour.h"

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rm {

Behaviour::~Behaviour() {
    // A behaviour normally leaves the frame list through the world before it dies; this covers
    // one destroyed by its owner without the engine (a template, or the engine already gone).
    if (routineCount_ > 0)
        if (Engine* e = Engine::TryCurrent()) e->routines().StopAll(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the world is told, so code it runs sees the new value. A detached behaviour just
    // keeps the flag.
    enabled_ = enabled;
    if (Engine* e = Engine::TryCurrent(); e && IsAttached()) e->world().BehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    Engine* e = Engine::TryCurrent();
    if (!e || !gameObject().IsLive() || !gameObject().activeInHierarchy()) {
        Log::Error("routine not started: " + gameObject().name() + " (" + TypeName() +
                   ") is inactive; activate the object before starting routines on it");
        return {};
    }
    return e->routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Engine* e = Engine::TryCurrent()) e->routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    if (routineCount_ == 0) return;
    if (Engine* e = Engine::TryCurrent()) e->routines().StopAll(*this);
}

namespace {
// The function is taken by value so the coroutine frame owns it across the wait; a reference could
// dangle.
Routine CallAfter(std::function<void()> fn, double delay) {
    co_await WaitForSeconds(delay);
    fn();
}
// With delay 2 and rate 0.5, calls fall due at about 2, 2.5 and 3 seconds. A negative rate counts
// as 0, and the loop ends only when the routine is stopped.
Routine CallRepeating(std::function<void()> fn, double delay, double rate) {
    co_await WaitForSeconds(delay);
    while (true) {
        fn();
        co_await WaitForSeconds(rate > 0 ? rate : 0);
    }
}
}  // namespace

RoutineHandle Behaviour::Invoke(std::function<void()> fn, float delay) {
    return StartRoutine(CallAfter(std::move(fn), delay));
}

RoutineHandle Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    return StartRoutine(CallRepeating(std::move(fn), delay, rate));
}

}  // namespace rm
