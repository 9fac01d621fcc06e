/*
 * Keeps the coroutines that wait for a result and either resumes or destroys them. AddWaiter
 * stores them, and Complete or Abandon empties the list. An error is kept until the state dies,
 * and Rethrow marks it as seen so that the destructor does not log it.
 */
#include "engine/base/task.h"

#include "engine/base/log.h"

namespace Orvane {
namespace Detail {

TaskState::~TaskState() {
    if (_error && !_isObserved) {
        Log::Exception(_error);
    }
}

void TaskState::Rethrow() {
    _isObserved = true;
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void TaskState::AddWaiter(std::coroutine_handle<> coroutine, std::optional<LifeToken> owner) {
    if (_isAbandoned) {
        coroutine.destroy();
    } else {
        _waiters.push_back({coroutine, std::move(owner)});
    }
}

void TaskState::Complete() {
    _isCompleted = true;
    // Emptying the list first matters because TaskProducer calls Abandon when it goes, even after
    // completion, and must find no handle to destroy a second time.
    for (const Waiter& waiter : std::exchange(_waiters, {})) {
        if (waiter.owner && waiter.owner->expired()) {
            waiter.coroutine.destroy();
        } else {
            waiter.coroutine.resume();
        }
    }
}

void TaskState::Abandon() {
    _isAbandoned = true;
    for (const Waiter& waiter : std::exchange(_waiters, {})) {
        waiter.coroutine.destroy();
    }
}

} // namespace Detail

Task<> CompletedTask() {
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // The loop goes on after a failure, so later errors are observed too and stay out of
            // the log.
            firstError = firstError ? firstError : std::current_exception();
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace Orvane
