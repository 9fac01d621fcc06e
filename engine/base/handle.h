#pragma once

#include <stdexcept>

#include "engine/base/trackable.h"

namespace Orvane {

/// A pointer that turns null when its target is gone. Following a null handle throws instead of crashing.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U* target) : _target(target), _life(LifeOf(target)) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (_life.expired()) {
            throw std::logic_error("Use of an object that is missing or destroyed");
        }
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    LifeToken _life;
};

} // namespace Orvane
