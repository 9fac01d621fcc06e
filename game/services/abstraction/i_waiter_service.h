#pragma once

namespace Pellory {

/// Waiters take their work from the restaurant service, so this contract has no operations.
class IWaiterService {
public:
    virtual ~IWaiterService() = default;
};

} // namespace Pellory
