#pragma once

#include <functional>
#include <future>
#include <vector>

#include "engine/base/delegate.h"
#include "engine/scene/frame_time.h"

namespace Orvane {

/// Calls that wait for a later frame, for a delay or for a worker thread. They run in the order they were queued.
class CallQueue {
public:
    CallQueue(const FrameTime& time, bool waitsForWorkers) : _time(time), _waitsForWorkers(waitsForWorkers) {}

    void After(float realSeconds, Action<> action);
    void AfterWork(std::function<void()> work, Action<> action);

    void RunDue();
    void WaitForWorkers() const;
    /// Drops every call, once its work has ended.
    void Clear();

private:
    struct Call {
        Action<> action;
        std::int64_t queuedInFrame;
        double dueTime;
        /// Held here so that it is freed on the main thread, after `worker` has ended.
        std::unique_ptr<std::function<void()>> work;
        std::future<void> worker;
    };

    bool IsDue(const Call& call) const;

    const FrameTime& _time;
    bool _waitsForWorkers;
    std::vector<Call> _calls;
};

} // namespace Orvane
