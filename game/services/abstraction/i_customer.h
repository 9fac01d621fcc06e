#pragma once

#include "game/services/abstraction/i_npc.h"
#include "game/services/abstraction/i_orderable.h"

namespace Pellory {

class CustomerPath;

/// What the NPC service needs of a customer it has just taken from the pool.
class ICustomer : public INpc, public IOrderable {
public:
    /// Starts the walk along `path`.
    virtual void SetData(CustomerPath& path) = 0;
    /// The path leads to an order point; other customers only walk by.
    virtual bool CanOrder() const = 0;
};

} // namespace Pellory
