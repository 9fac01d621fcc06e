/*
 * Joins three interfaces in one behaviour. Actions go to a list for each phase and timers to one
 * of two groups, all run by the private engine callbacks, while routines are handed to the
 * behaviour. Two independent flags gate the actions and the timers without removing what is
 * registered.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/task/action_list.h"
#include "framework/core/task/i_task_runner.h"
#include "framework/core/task/i_timer_task.h"
#include "framework/core/task/i_update_task.h"
#include "framework/core/task/task_group.h"

namespace Orvane::inline TaskDomain {

/// The frame pump: services and scene objects register here instead of having callbacks of their own.
class TaskSystem final : public Behaviour, public ITaskRunner, public IUpdateTask, public ITimerTask {
public:
    // The slot returned is not lasting: with slots 0, 1 and 2 taken, unregistering the first moves
    // the last to 0.
    int RegisterUpdateTask(Action<> updateAction) override;
    void UnRegisterUpdateTask(const Action<>& updateAction) override;
    int RegisterFixedUpdateTask(Action<> fixedUpdateAction) override;
    void UnRegisterFixedUpdateTask(const Action<>& fixedUpdateAction) override;
    int RegisterLateUpdateTask(Action<> lateUpdateAction) override;
    void UnRegisterLateUpdateTask(const Action<>& lateUpdateAction) override;
    void EnableUpdate() override { _updateEnable = true; }
    // Tested at the start of each phase: an action that calls this in Update lets that pass
    // finish, but the frame's LateUpdate list is skipped.
    void DisableUpdate() override { _updateEnable = false; }

    void StartLoopTimerTask(Action<> task, float interval) override;
    bool StopLoopTimerTask(const Action<>& task) override;
    void StartRepeatTimerTask(Action<> task, float interval, int repeatCount) override;
    bool StopRepeatTimerTask(const Action<>& task) override;
    bool IsLoopTimerTaskExist(const Action<>& task) const { return _loopTask.Contains(task); }
    // Stays true after the last firing, until the timer is stopped.
    bool IsRepeatTimerTaskExist(const Action<>& task) const { return _repeatTask.Contains(task); }
    void EnableAllTimer() { _isUpdateTimer = true; }
    void DisableAllTimer() { _isUpdateTimer = false; }

    RoutineHandle StartCoroutineTask(Routine routine) override;
    RoutineHandle StartCoroutineTask(Routine routine, Action<> callback) override;
    RoutineHandle StartCoroutineTask(RoutineWait instruction, Action<> callback) override;
    void StopCoroutineTask(RoutineHandle routine) override;
    RoutineHandle StartDelayTask(float delay, Action<> action) override;
    Task<bool> CoroutineToTaskAsync(Routine routine) override;
    RoutineHandle DoNextFrame(Action<> action) override;
    void StopAllTasks() override;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    TaskGroup _loopTask;
    TaskGroup _repeatTask;
    ActionList _updateActions{ActionList::ENewcomers::NextPass};
    ActionList _lateUpdateActions{ActionList::ENewcomers::NextPass};
    // Unlike in the frame lists, an action registered during a fixed step is called in that same
    // step.
    ActionList _fixedUpdateActions{ActionList::ENewcomers::SamePass};
    bool _updateEnable = false;
    // While false, no time is added: a timer with 0.4 s gathered goes on from 0.4 s.
    bool _isUpdateTimer = true;
};

} // namespace Orvane::inline TaskDomain
