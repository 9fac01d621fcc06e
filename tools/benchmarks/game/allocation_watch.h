#pragma once

#include <functional>

namespace Pellory {

struct Allocations {
    int made = 0;
    /// Not yet deleted when the work ended.
    int kept = 0;
};

/// What `work` takes with `new` on the calling thread. Linking this replaces the global operators.
Allocations WatchAllocations(const std::function<void()>& work);

} // namespace Pellory
