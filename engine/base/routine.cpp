/*
 * Advances nested coroutines from the innermost outwards. Resume returns the wait that paused the
 * chain, or null once the routine has finished.
 */
#include "engine/base/routine.h"

namespace Orvane {

Routine::~Routine() {
    if (_coroutine) {
        _coroutine.destroy();
    }
}

RoutineWait* Routine::Resume() {
    if (!_coroutine) {
        return nullptr;
    }
    promise_type& promise = _coroutine.promise();
    do {
        try {
            if (RoutineWait* wait = promise.child.Resume()) {
                return wait;
            }
        } catch (...) {
            // Thrown again from the co_await, where this routine can catch it.
            promise.error = std::current_exception();
        }
        // Clears the finished child, so that the body can leave a new one, which the loop then
        // starts at once.
        promise.child = Routine();
        _coroutine.resume();
    } while (promise.child._coroutine);

    if (promise.error) {
        std::rethrow_exception(promise.error);
    }
    return _coroutine.done() ? nullptr : &promise.wait;
}

} // namespace Orvane
