#pragma once
// Runs the routines hosted by behaviours: started eagerly, resumed once per frame after Update.

#include <memory>
#include <vector>

#include "platform/core/routine.h"

namespace rm {

class Behaviour;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts ROUTINE hosted by HOST and runs it up to its first wait.
    RoutineHandle Start(Behaviour& host, Routine routine);
    void Stop(RoutineHandle handle);
    /// Ends every routine HOST hosts.
    void StopAll(Behaviour& host);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    /// Resumes every routine whose wait is over; ends those whose host died or went inactive.
    void ResumeDue(double gameTime, double realTime, int64_t frame);
    /// The clock that waits armed outside ResumeDue (in Update, say) count from.
    void SetClock(double gameTime, double realTime, int64_t frame);
    /// Ends every routine (the world is going away).
    void Clear();

private:
    void RunStep(RoutineEntry& entry, co::coroutine_handle<> what);
    void End(RoutineEntry& entry);
    void Compact();
    Behaviour* HostOf(const RoutineEntry& entry) const;

    std::vector<std::unique_ptr<RoutineEntry>> entries_;  // stable addresses: promises point here
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
    RoutineEntry* running_ = nullptr;
    double gameTime_ = 0, realTime_ = 0;
    int64_t frame_ = 0;
};

}  // namespace rm
