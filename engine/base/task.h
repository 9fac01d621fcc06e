#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/trackable.h"

namespace Orvane {

template <class T = void>
class Task;

namespace Detail {

/// What a task, its producer and its waiters share.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    /// A failure that nobody looked at is logged.
    ~TaskState();

    bool IsCompleted() const { return _isCompleted; }
    bool IsFaulted() const { return _error != nullptr; }
    void Rethrow();

    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void AddWaiter(std::coroutine_handle<> coroutine, std::optional<LifeToken> owner);
    void Complete();
    /// The result will never come: frees the coroutines that wait for it.
    void Abandon();

private:
    struct Waiter {
        std::coroutine_handle<> coroutine;
        std::optional<LifeToken> owner;
    };

    std::vector<Waiter> _waiters;
    std::exception_ptr _error;
    bool _isCompleted = false;
    bool _isAbandoned = false;
    bool _isObserved = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The producing side of a task; when it goes without a result, the task is abandoned.
template <class T>
struct TaskProducer {
    TaskProducer() = default;
    TaskProducer(const TaskProducer&) = delete;
    ~TaskProducer() {
        if (state) {
            state->Abandon();
        }
    }

    std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <class T>
struct TaskReturn : TaskProducer<T> {
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct TaskReturn<void> : TaskProducer<void> {
    void return_void() {}
};

template <class T>
struct TaskPromise : TaskReturn<T> {
    struct Finish : std::suspend_always {
        void await_suspend(std::coroutine_handle<TaskPromise> self) noexcept {
            // The locals go first: whoever is resumed may destroy what they refer to.
            const std::shared_ptr<TaskResult<T>> result = std::move(self.promise().state);
            self.destroy();
            result->Complete();
        }
    };

    TaskPromise() = default;
    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Trackable*>) {
            owner = static_cast<const Trackable&>(first).Life();
        }
    }

    Task<T> get_return_object() { return Task<T>(this->state); }
    std::suspend_never initial_suspend() { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->SetError(std::current_exception()); }

    std::optional<LifeToken> owner;
};

} // namespace Detail

/// A result that arrives later, on the main thread. As a coroutine it starts at once and runs on by itself, whether or
/// not the Task is kept; one that is a member of a Trackable is dropped instead of resumed once its owner is gone.
/// Coroutines take text and other temporaries by value: a reference would dangle after the first wait.
template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsCompleted() const { return _state->IsCompleted(); }
    bool IsFaulted() const { return _state->IsFaulted(); }

    /// Of a completed task; throws what the task threw.
    T Result() const {
        _state->Rethrow();
        if constexpr (!std::is_void_v<T>) {
            return _state->value.value();
        }
    }

    bool await_ready() const { return IsCompleted(); }
    template <class U>
    void await_suspend(std::coroutine_handle<Detail::TaskPromise<U>> waiter) const {
        _state->AddWaiter(waiter, waiter.promise().owner);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::TaskResult<T>> _state;
};

/// Completes a task by hand, as a callback does. Copies share the task; only the first result counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_producer->state); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (const auto state = _producer->state; !state->IsCompleted()) {
            state->value.emplace(std::forward<Value>(value)...);
            state->Complete();
        }
    }

    void SetError(std::exception_ptr error) const {
        if (const auto state = _producer->state; !state->IsCompleted()) {
            state->SetError(std::move(error));
            state->Complete();
        }
    }

private:
    std::shared_ptr<Detail::TaskProducer<T>> _producer = std::make_shared<Detail::TaskProducer<T>>();
};

Task<> CompletedTask();

/// Completes when all have; fails with the first failure in the list.
Task<> WhenAll(std::vector<Task<>> tasks);

} // namespace Orvane
