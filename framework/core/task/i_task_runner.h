#pragma once

#include "engine/base/delegate.h"
#include "engine/base/routine.h"
#include "engine/scene/routine_handle.h"

namespace Orvane::inline TaskDomain {

/// Runs routines for code that is not a behaviour. They outlive whoever started them unless they are stopped; the
/// actions and callbacks, being delegates, are skipped once their owner is gone.
class ITaskRunner {
public:
    virtual ~ITaskRunner() = default;

    virtual RoutineHandle StartCoroutineTask(Routine routine) = 0;
    virtual RoutineHandle StartCoroutineTask(Routine routine, Action<> callback) = 0;
    virtual RoutineHandle StartCoroutineTask(RoutineWait instruction, Action<> callback) = 0;
    virtual void StopCoroutineTask(RoutineHandle routine) = 0;
    /// After `delay` seconds of scaled game time.
    virtual RoutineHandle StartDelayTask(float delay, Action<> action) = 0;
    /// Never completes if the routine is stopped or fails.
    virtual Task<bool> CoroutineToTaskAsync(Routine routine) = 0;
    virtual RoutineHandle DoNextFrame(Action<> action) = 0;
    virtual void StopAllTasks() = 0;

    /// Ends once the task has, however it went.
    template <class T>
    static Routine TaskToCoroutineAsync(Task<T> task) {
        while (!task.IsCompleted()) {
            co_await NextFrame();
        }
    }
};

} // namespace Orvane::inline TaskDomain
