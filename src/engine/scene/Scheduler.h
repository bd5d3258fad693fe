#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace kolbrix {

/// Resumes routines and runs timed calls, in the order they were started. An engine service; components reach it
/// through their own `StartRoutine` and `Invoke`.
class Scheduler {
public:
    enum class Kind { Routine, TimedCall };

    Scheduler();
    ~Scheduler();

    /// Runs the first step at once.
    Task Start(const Object& owner, Routine routine);
    Task CallAfter(const Object& owner, Wait wait, Action action);
    void StopAll(const Object& owner, Kind kind);

    void RunDue();
    void RunEndOfFrame();
    void Clear();
    std::size_t Count() const { return tasks_.size(); }

private:
    ScheduledTask& Add(const Object& owner, Kind kind);
    void Run(bool endOfFrame);
    static void Step(ScheduledTask& task);

    std::vector<std::unique_ptr<ScheduledTask>> tasks_;
};

}  // namespace kolbrix
