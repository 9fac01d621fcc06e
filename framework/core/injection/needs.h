#pragma once

#include <tuple>

namespace Orvane::inline DependencyInjection {

/// The parameters of a service's constructor. A class states what it takes from the container in up to three ways,
/// which are served in this order:
///
///     using Dependencies = Needs<IEvent&, IStorage*>;      // made on demand, left to right
///     auto Injected() { return std::tie(_shop, _level); }  // pointer members, set once every service exists
///     void Initialization(IUpdateTask& updateTask);        // called once everything has loaded
///
/// A reference must be registered; a pointer is null when it is not. A `void Shutdown()` is called before the first
/// service is destroyed. All of these must be public and not overloaded, or the container cannot see them.
template <class... Parameters>
struct Needs {};

} // namespace Orvane::inline DependencyInjection
