#pragma once
// Routines: timed sequences written as C++20 coroutines and hosted by a Behaviour.
//
//   Routine Blink() {
//       while (true) { Toggle(); co_await WaitForSeconds(0.5f); }
//   }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait; afterwards the engine resumes it once per frame
// after Update when its wait is over. Every wait lasts at least until the next frame. A routine
// can await another routine, which then runs inside it. An exception in a routine is rethrown in
// the routine that awaits it; at the top it ends the routine with one error line.
// A Routine has one owner and is move-only.

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/coroutine.h"

namespace rm {

struct RoutineEntry;

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;              // the scheduler's record of the top routine
        co::coroutine_handle<> continuation;       // the routine awaiting this one, if any
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
                if (auto c = h.promise().continuation) return c;  // back into the awaiting routine
                return co::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) { Reset(); handle_ = std::exchange(other.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    co::coroutine_handle<> await_suspend(co::coroutine_handle<P> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        handle_.promise().entry = awaiting.promise().entry;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

private:
    void Reset() { if (handle_) { handle_.destroy(); handle_ = {}; } }
    Handle handle_;
};

/// Names a running routine; stays safe to use after the routine ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, GameTime, RealTime, Condition };

/// The scheduler's record of one started routine.
struct RoutineEntry {
    uint64_t id = 0;
    Routine::Handle top;                 // owned: destroyed when the routine ends or stops
    co::coroutine_handle<> leaf;        // the innermost routine, suspended at a wait
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;                   // game or real seconds
    int64_t earliestFrame = 0;           // no wait ends before this frame
    std::function<bool()> condition;
    uint32_t hostIndex = 0, hostGeneration = 0;  // the hosting behaviour, as a Ref would hold it
    bool ended = false;
};

namespace detail {
/// Arms the current routine's wait; called by the awaiters below.
void ArmWait(RoutineEntry* entry, co::coroutine_handle<> leaf, WaitKind kind, double seconds,
             std::function<bool()> condition);
}

/// Shared shape of the awaiters: suspend, and let the scheduler resume when the wait is over.
struct RoutineWait {
    explicit RoutineWait(WaitKind k, double s = 0, std::function<bool()> c = {})
        : kind(k), seconds(s), condition(std::move(c)) {}
    WaitKind kind;
    double seconds;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(co::coroutine_handle<P> h) {
        detail::ArmWait(h.promise().entry, h, kind, seconds, std::move(condition));
    }
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
inline RoutineWait NextFrame() { return RoutineWait(WaitKind::NextFrame); }
/// Waits SECONDS of game time (stands still while the time scale is 0).
inline RoutineWait WaitForSeconds(double seconds) { return RoutineWait(WaitKind::GameTime, seconds); }
/// Waits SECONDS of real time, whatever the time scale.
inline RoutineWait WaitForSecondsRealtime(double seconds) { return RoutineWait(WaitKind::RealTime, seconds); }
/// Waits until PREDICATE holds (checked once per frame).
inline RoutineWait WaitUntil(std::function<bool()> predicate) { return RoutineWait(WaitKind::Condition, 0, std::move(predicate)); }
/// Waits while PREDICATE holds.
inline RoutineWait WaitWhile(std::function<bool()> predicate) {
    return RoutineWait(WaitKind::Condition, 0, [p = std::move(predicate)] { return !p(); });
}

}  // namespace rm
