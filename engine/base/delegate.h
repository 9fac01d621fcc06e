#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/trackable.h"

namespace Orvane {

template <class Signature>
class Delegate;

/// An owner and something to call on it. Calling an empty delegate, or one whose owner is gone, does nothing and
/// gives a default result. Member functions compare by owner and function; a lambda equals only its own copies.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method>
    requires(std::is_member_function_pointer_v<Method>&& std::is_invocable_r_v<Result, Method, Owner*, Args...>)
        Delegate(Owner* owner, Method method)
        : _invoke(&InvokeMethod<Owner, Method>),
          _target(const_cast<std::remove_const_t<Owner>*>(owner)),
          _life(LifeOf(owner)),
          _isOwned(true) {
        static_assert(std::is_base_of_v<Trackable, Owner> || std::is_abstract_v<Owner>, "Owners must be Trackable");
        static_assert(sizeof(Method) <= sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(Method));
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function> && std::is_invocable_r_v<Result, Function&, Args...>)
        Delegate(const Trackable* owner, Function function)
        : Delegate(Unowned(std::move(function))) {
        _life = owner->Life();
        _isOwned = true;
    }

    /// For a function whose captures are known to outlive every call.
    template <class Function>
    static Delegate Unowned(Function function) {
        Delegate result;
        result._closure = std::make_shared<Function>(std::move(function));
        result._target = result._closure.get();
        result._invoke = &InvokeClosure<Function>;
        return result;
    }

    explicit operator bool() const { return _invoke != nullptr && !(_isOwned && _life.expired()); }

    /// The callee may replace or clear this very delegate while it runs.
    Result operator()(Args... args) const {
        if (!*this) {
            return Result();
        }
        return _invoke(*this, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        // A new object may sit at a dead owner's address; the life tokens tell them apart.
        return _target == other._target && _method == other._method && !_life.owner_before(other._life) &&
               !other._life.owner_before(_life);
    }

    std::size_t Hash() const { return reinterpret_cast<std::size_t>(_target) * 31 + _method[0]; }

private:
    template <class Owner, class Method>
    static Result InvokeMethod(const Delegate& self, Args... args) {
        Method method;
        std::memcpy(&method, self._method.data(), sizeof(Method));
        return static_cast<Result>((static_cast<Owner*>(self._target)->*method)(std::forward<Args>(args)...));
    }

    template <class Function>
    static Result InvokeClosure(const Delegate& self, Args... args) {
        const std::shared_ptr<void> keepAlive = self._closure;
        return static_cast<Result>((*static_cast<Function*>(keepAlive.get()))(std::forward<Args>(args)...));
    }

    Result (*_invoke)(const Delegate&, Args...) = nullptr;
    void* _target = nullptr;
    std::array<std::size_t, 2> _method{};
    std::shared_ptr<void> _closure;
    LifeToken _life;
    bool _isOwned = false;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

} // namespace Orvane

template <class Signature>
struct std::hash<Orvane::Delegate<Signature>> {
    std::size_t operator()(const Orvane::Delegate<Signature>& delegate) const { return delegate.Hash(); }
};
