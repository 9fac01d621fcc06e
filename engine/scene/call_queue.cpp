/*
 * Keeps actions until their frame, delay and worker allow them to run, and runs them on the thread
 * that calls RunDue. A call that is not due is passed over and does not hold up those behind it.
 */
#include "engine/scene/call_queue.h"

#include "engine/scene/guarded.h"

namespace Orvane {

void CallQueue::After(float realSeconds, Action<> action) {
    _calls.push_back({std::move(action), _time.frame, _time.unscaledElapsed + realSeconds});
}

void CallQueue::AfterWork(std::function<void()> work, Action<> action) {
    After(0.0f, std::move(action));
    Call& call = _calls.back();
    // The function lives on the heap, so the worker's reference to it survives the call being
    // moved about in the list.
    call.work = std::make_unique<std::function<void()>>(std::move(work));
    call.worker = std::async(std::launch::async, std::ref(*call.work));
}

void CallQueue::RunDue() {
    for (std::size_t i = 0; i < _calls.size();) {
        if (!IsDue(_calls[i])) {
            ++i;
            continue;
        }
        // Taken off the list before it runs, since the action may queue more calls and so move the
        // list's storage.
        const Call call = std::move(_calls[i]);
        _calls.erase(_calls.begin() + static_cast<std::ptrdiff_t>(i));
        if (call.worker.valid()) {
            call.worker.wait();
        }
        Guarded(call.action);
    }
}

bool CallQueue::IsDue(const Call& call) const {
    // A call never runs in the frame that queued it, so a delay of zero means the next frame.
    if (call.queuedInFrame == _time.frame || call.dueTime > _time.unscaledElapsed) {
        return false;
    }
    return !call.worker.valid() || _waitsForWorkers ||
           call.worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void CallQueue::WaitForWorkers() const {
    for (const Call& call : _calls) {
        if (call.worker.valid()) {
            call.worker.wait();
        }
    }
}

void CallQueue::Clear() {
    // Dropping a call frees the coroutines that waited for it, and their locals may queue more.
    while (!_calls.empty()) {
        WaitForWorkers();
        const std::vector<Call> dropped = std::exchange(_calls, {});
    }
}

} // namespace Orvane
