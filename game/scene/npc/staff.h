#pragma once

#include "game/data/keys/pool_key.h"
#include "game/pellory.h"
#include "game/scene/npc/employee.h"

namespace Pellory {

/// Cooks, and leaves the dishes on a table for the waiters.
class Chef final : public Employee {
public:
    std::string_view PoolName() const override { return PoolKey::ChefPoolKey; }
    void MakeADecision() override;
};

/// Serves what the chefs have cooked, and takes orders in between.
class Waiter final : public Employee {
public:
    std::string_view PoolName() const override { return PoolKey::WaiterPoolKey; }
    void MakeADecision() override;
};

/// Does everything, in a restaurant without chefs.
class Worker final : public Employee {
public:
    std::string_view PoolName() const override { return PoolKey::WorkerPoolKey; }
    void MakeADecision() override;
};

} // namespace Pellory
