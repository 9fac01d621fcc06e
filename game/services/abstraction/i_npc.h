#pragma once

namespace Pellory {

/// An employee, a customer or a passing vehicle. Implemented by pooled behaviours.
class INpc {
public:
    virtual ~INpc() = default;

    /// One frame of the figure, which may remove itself from the NPC service meanwhile.
    virtual void UpdateTask() = 0;
};

} // namespace Pellory
