#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/delegate.h"

namespace Orvane {

/// Listeners called in the order they were added. A raise calls the list as it was when the raise began, so listeners
/// may come and go, and the signal itself may be destroyed, meanwhile.
template <class... Args>
class Signal {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) {
        List& listeners = Editable();
        std::erase_if(listeners, [](const Listener& held) { return !held; });
        listeners.push_back(std::move(listener));
    }

    /// Removes the last occurrence.
    void Remove(const Listener& listener) {
        List& listeners = Editable();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) {
            listeners.erase(std::next(found).base());
        }
    }

    void Clear() { _listeners.reset(); }
    std::size_t Count() const { return _listeners ? _listeners->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> snapshot = _listeners) {
            for (const Listener& listener : *snapshot) {
                listener(args...);
            }
        }
    }

private:
    using List = std::vector<Listener>;

    List& Editable() {
        if (!_listeners) {
            _listeners = std::make_shared<List>();
        } else if (_listeners.use_count() > 1) {
            _listeners = std::make_shared<List>(*_listeners);
        }
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

} // namespace Orvane
