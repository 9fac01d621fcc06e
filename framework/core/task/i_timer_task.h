#pragma once

#include "engine/base/delegate.h"

namespace Orvane::inline TaskDomain {

/// Actions called at intervals of scaled game time, at most once a frame. Starting a running timer changes nothing.
class ITimerTask {
public:
    virtual ~ITimerTask() = default;

    virtual void StartLoopTimerTask(Action<> task, float interval) = 0;
    virtual bool StopLoopTimerTask(const Action<>& task) = 0;
    /// After its last firing the timer stays registered, and cannot be started again, until it is stopped.
    virtual void StartRepeatTimerTask(Action<> task, float interval, int repeatCount) = 0;
    virtual bool StopRepeatTimerTask(const Action<>& task) = 0;
};

} // namespace Orvane::inline TaskDomain
