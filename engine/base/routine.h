#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/task.h"

namespace Orvane {

/// What a suspended routine is waiting for.
struct RoutineWait {
    enum class EKind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    EKind kind = EKind::Frame;
    float seconds = 0.0f;
    std::function<bool()> condition = nullptr;
};

inline RoutineWait NextFrame() {
    return {RoutineWait::EKind::Frame};
}

inline RoutineWait WaitForEndOfFrame() {
    return {RoutineWait::EKind::EndOfFrame};
}

/// Scaled game time; at least one frame.
inline RoutineWait WaitForSeconds(float seconds) {
    return {RoutineWait::EKind::Seconds, seconds};
}

/// Ignores the time scale.
inline RoutineWait WaitForRealSeconds(float seconds) {
    return {RoutineWait::EKind::RealSeconds, seconds};
}

/// Checked at once, then every frame. Capture only `this` and references: g++ 12 destroys a lambda that is written
/// inside a co_await twice.
inline RoutineWait WaitUntil(std::function<bool()> condition) {
    return {RoutineWait::EKind::Condition, 0.0f, std::move(condition)};
}

/// A coroutine stepped by the frame loop. It does nothing until it is started (Behaviour::StartRoutine) or awaited by
/// another routine. It can await the waits above, a routine, or a task, whose result it then gets.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine();

    /// Runs to the next wait, which it returns, or to the end, which gives null. Throws what the routine threw.
    RoutineWait* Resume();

private:
    Coroutine _coroutine;
};

struct Routine::promise_type {
    struct WaitAwaiter : std::suspend_always {
        bool await_ready() const { return isOver; }
        bool isOver;
    };

    struct ChildAwaiter : std::suspend_always {
        void await_resume() const {
            if (parent->error) {
                std::rethrow_exception(std::exchange(parent->error, nullptr));
            }
        }
        promise_type* parent;
    };

    template <class T>
    struct TaskAwaiter : std::suspend_always {
        bool await_ready() const { return task.IsCompleted(); }
        T await_resume() const { return task.Result(); }
        Task<T> task;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(RoutineWait next) {
        wait = std::move(next);
        return {{}, wait.kind == RoutineWait::EKind::Condition && wait.condition()};
    }

    ChildAwaiter await_transform(Routine&& nested) {
        child = std::move(nested);
        return {{}, this};
    }

    ChildAwaiter await_transform(Routine& nested) { return await_transform(std::move(nested)); }

    template <class T>
    TaskAwaiter<T> await_transform(const Task<T>& task) {
        wait = WaitUntil([task] { return task.IsCompleted(); });
        return {{}, task};
    }

    RoutineWait wait;
    Routine child;
    std::exception_ptr error;
};

} // namespace Orvane
