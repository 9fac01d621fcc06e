#pragma once

#include <cstdint>

namespace Orvane {

/// Names one started routine. Stopping an empty handle, or a routine that has ended, does nothing.
struct RoutineHandle {
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;

    std::uint64_t id = 0;
};

} // namespace Orvane
