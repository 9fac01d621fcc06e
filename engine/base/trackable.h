#pragma once

#include <memory>
#include <type_traits>

namespace Orvane {

/// Tells whether the object it was taken from still lives. Empty tokens count as expired.
using LifeToken = std::weak_ptr<const void>;

/// Base of everything that owns delegates or is held weakly. A copy is a new object with a life of its own.
class Trackable {
public:
    LifeToken Life() const { return _life; }

protected:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() = default;

    /// Expires handles and delegates ahead of the destructor, for objects that are taken apart in steps.
    void EndLife() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// The life of `object`, which may be seen through an interface as long as its class is a Trackable.
template <class T>
LifeToken LifeOf(const T* object) {
    const Trackable* trackable = nullptr;
    if constexpr (std::is_base_of_v<Trackable, T>) {
        trackable = object;
    } else {
        trackable = dynamic_cast<const Trackable*>(object);
    }
    return trackable ? trackable->Life() : LifeToken();
}

} // namespace Orvane
