/*
 * Runs coroutines step by step. Start records a routine and runs it to its first wait; the awaiter
 * calls ArmWait, which leaves the wait in the entry, and RunStep then pins it to the clock.
 * ResumeDue later resumes the leaf of each entry whose wait is over. Stopping goes through End,
 * which destroys the frame, and Compact afterwards drops the finished entries.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace rm {

namespace detail {
void ArmWait(RoutineEntry* entry, co::coroutine_handle<> leaf, WaitKind kind, double seconds,
             std::function<bool()> condition) {
    entry->leaf = leaf;
    entry->wait = kind;
    entry->wakeAt = seconds;  // relative until the scheduler pins it to its clock
    entry->condition = std::move(condition);
}
}  // namespace detail

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() { Clear(); }

Behaviour* RoutineScheduler::HostOf(const RoutineEntry& e) const {
    // The generation no longer matches once the host is destroyed, so this gives null then.
    return static_cast<Behaviour*>(ObjectRegistry::Find({e.hostIndex, e.hostGeneration}));
}

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    // From here the entry owns the raw handle, and End has to destroy it.
    entry->top = routine.release();
    entry->top.promise().entry = entry.get();
    entry->leaf = entry->top;
    entry->hostIndex = host.Id().index;
    entry->hostGeneration = host.Id().generation;
    ++host.routineCount_;
    // The reference is to the heap object, so it stays valid when the routine starts others and
    // entries_ grows.
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    RunStep(e, e.top);
    return {e.id};
}

void RoutineScheduler::RunStep(RoutineEntry& e, co::coroutine_handle<> what) {
    // Steps nest when a routine starts another, so the previous one is put back afterwards.
    RoutineEntry* outer = running_;
    running_ = &e;
    e.wait = WaitKind::None;
    ++resumeDepth_;
    what.resume();
    --resumeDepth_;
    running_ = outer;

    if (e.top.done()) {
        if (auto ex = e.top.promise().exception) {
            std::string what_text = "unknown exception";
            try { std::rethrow_exception(ex); }
            catch (const std::exception& err) { what_text = err.what(); }
            catch (...) {}
            Behaviour* host = HostOf(e);
            Log::Error("routine of " + (host ? host->gameObject().name() + " (" + host->TypeName() + ")"
                                             : std::string("a destroyed behaviour")) +
                       " ended by an exception: " + what_text);
        }
        End(e);
        return;
    }
    // running_ no longer names this entry, so this second End destroys the frame that the first
    // could only mark.
    if (e.ended) { End(e); return; }  // stopped from inside itself
    // Pin the wait that was just armed to the clock.
    if (e.wait == WaitKind::GameTime) e.wakeAt += gameTime_;
    else if (e.wait == WaitKind::RealTime) e.wakeAt += realTime_;
    // A 0.5 s wait armed at game time 10 in frame 7 wakes at 10.5, and not before frame 8.
    e.earliestFrame = frame_ + 1;
}

void RoutineScheduler::End(RoutineEntry& e) {
    if (running_ == &e) {
        e.ended = true;  // its frame is executing; destroyed when it returns to RunStep
        return;
    }
    if (e.top) {
        e.top.destroy();
        e.top = {};
        // Counted down only together with the frame, so ending an entry twice does not lower the
        // host's count twice.
        if (Behaviour* host = HostOf(e)) --host->routineCount_;
    }
    e.ended = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& e : entries_)
        if (e->id == handle.id && !e->ended) { End(*e); break; }
    // Erasing waits until the loop is over, as it would invalidate the iteration.
    Compact();
}

void RoutineScheduler::StopAll(Behaviour& host) {
    for (auto& e : entries_)
        if (!e->ended && e->hostIndex == host.Id().index && e->hostGeneration == host.Id().generation) End(*e);
    // A dying host may outlive nothing that names it: make sure its count is settled.
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : entries_)
        if (e->id == handle.id) return !e->ended && e->top;
    return false;
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += !e->ended && e->top;
    return n;
}

void RoutineScheduler::ResumeDue(double gameTime, double realTime, int64_t frame) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
    const std::size_t count = entries_.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.ended || !e.top) continue;
        Behaviour* host = HostOf(e);
        // An inactive host ends its routines for good; they do not pause until it is active again.
        if (!host || !host->gameObject().activeInHierarchy()) {
            End(e);
            continue;
        }
        if (frame < e.earliestFrame) continue;
        bool due = false;
        switch (e.wait) {
            case WaitKind::None:
            case WaitKind::NextFrame: due = true; break;
            // The small tolerance keeps rounding in the summed times from costing an extra frame.
            case WaitKind::GameTime: due = gameTime >= e.wakeAt - 1e-9; break;
            case WaitKind::RealTime: due = realTime >= e.wakeAt - 1e-9; break;
            case WaitKind::Condition: due = !e.condition || e.condition(); break;
        }
        if (due && !e.ended) RunStep(e, e.leaf);
    }
    Compact();
}

void RoutineScheduler::SetClock(double gameTime, double realTime, int64_t frame) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
}

void RoutineScheduler::Compact() {
    // While a routine is being resumed, ResumeDue may be walking entries_ by index and RunStep
    // still uses its entry, so nothing is erased.
    if (resumeDepth_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return e->ended && !e->top; });
}

void RoutineScheduler::Clear() {
    // Entries hold plain handles that do not free their frames, so End must run before the list is
    // cleared.
    for (auto& e : entries_) End(*e);
    entries_.clear();
}

}  // namespace rm
