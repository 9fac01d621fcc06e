/*
 * Drives registered actions, timers and routines from the engine's frame callbacks. The three
 * phases have a list each and share one switch; timers run in Update behind another. A routine or
 * wait with a callback is wrapped in a routine that waits first and calls afterwards, and is then
 * started on the behaviour itself.
 */
#include "framework/core/task/task_system.h"

namespace Orvane::inline TaskDomain {
namespace {

// Parameters are taken by value: the coroutine outlives the call that made it, and a reference
// could dangle by the time it resumes.
Routine CallAfterRoutine(Routine routine, Action<> callback) {
    co_await routine;
    callback();
}

Routine CallAfterWait(RoutineWait wait, Action<> callback) {
    co_await std::move(wait);
    callback();
}

Routine CompleteAfterRoutine(Routine routine, TaskSource<bool> source) {
    co_await routine;
    // Reached only past the wait, so a stopped routine leaves the task pending.
    source.SetResult(true);
}

} // namespace

void TaskSystem::Awake() {
    for (const EUpdatePhase phase : {EUpdatePhase::Fixed, EUpdatePhase::Frame, EUpdatePhase::Late}) {
        SetUpdating(true, phase);
    }
}

void TaskSystem::FixedUpdate() {
    if (_updateEnable) {
        _fixedUpdateActions.Run();
    }
}

void TaskSystem::Update() {
    if (_updateEnable) {
        _updateActions.Run();
    }
    // Not under _updateEnable, so timers run even while actions are disabled. Coming after the
    // actions, a timer that one of them starts already gains this frame's time.
    if (_isUpdateTimer) {
        _loopTask.Update(DeltaTime());
        _repeatTask.Update(DeltaTime());
    }
}

void TaskSystem::LateUpdate() {
    if (_updateEnable) {
        _lateUpdateActions.Run();
    }
}

int TaskSystem::RegisterUpdateTask(Action<> updateAction) {
    return _updateActions.Register(std::move(updateAction));
}

void TaskSystem::UnRegisterUpdateTask(const Action<>& updateAction) {
    _updateActions.UnRegister(updateAction);
}

int TaskSystem::RegisterFixedUpdateTask(Action<> fixedUpdateAction) {
    return _fixedUpdateActions.Register(std::move(fixedUpdateAction));
}

void TaskSystem::UnRegisterFixedUpdateTask(const Action<>& fixedUpdateAction) {
    _fixedUpdateActions.UnRegister(fixedUpdateAction);
}

int TaskSystem::RegisterLateUpdateTask(Action<> lateUpdateAction) {
    return _lateUpdateActions.Register(std::move(lateUpdateAction));
}

void TaskSystem::UnRegisterLateUpdateTask(const Action<>& lateUpdateAction) {
    _lateUpdateActions.UnRegister(lateUpdateAction);
}

void TaskSystem::StartLoopTimerTask(Action<> task, float interval) {
    _loopTask.Start(std::move(task), interval, std::nullopt);
}

bool TaskSystem::StopLoopTimerTask(const Action<>& task) {
    return _loopTask.Stop(task);
}

void TaskSystem::StartRepeatTimerTask(Action<> task, float interval, int repeatCount) {
    // Kept apart from the loop timers, so one action can have a timer of each kind and stopping
    // one leaves the other. A count of 0 registers a timer that does not fire.
    _repeatTask.Start(std::move(task), interval, static_cast<std::int16_t>(repeatCount));
}

bool TaskSystem::StopRepeatTimerTask(const Action<>& task) {
    return _repeatTask.Stop(task);
}

RoutineHandle TaskSystem::StartCoroutineTask(Routine routine) {
    return StartRoutine(std::move(routine));
}

RoutineHandle TaskSystem::StartCoroutineTask(Routine routine, Action<> callback) {
    // The handle is the wrapper's, so stopping it before the routine ends drops the callback as
    // well.
    return StartRoutine(CallAfterRoutine(std::move(routine), std::move(callback)));
}

RoutineHandle TaskSystem::StartCoroutineTask(RoutineWait instruction, Action<> callback) {
    return StartRoutine(CallAfterWait(std::move(instruction), std::move(callback)));
}

void TaskSystem::StopCoroutineTask(RoutineHandle routine) {
    StopRoutine(routine);
}

RoutineHandle TaskSystem::StartDelayTask(float delay, Action<> action) {
    return StartCoroutineTask(WaitForSeconds(delay), std::move(action));
}

Task<bool> TaskSystem::CoroutineToTaskAsync(Routine routine) {
    const TaskSource<bool> source;
    StartRoutine(CompleteAfterRoutine(std::move(routine), source));
    return source.GetTask();
}

RoutineHandle TaskSystem::DoNextFrame(Action<> action) {
    return StartCoroutineTask(NextFrame(), std::move(action));
}

void TaskSystem::StopAllTasks() {
    // Delays and next-frame calls are routines too and end here; timers and registered actions go
    // on.
    StopAllRoutines();
}

} // namespace Orvane::inline TaskDomain
