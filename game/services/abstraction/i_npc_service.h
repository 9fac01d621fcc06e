#pragma once

#include "engine/base/geometry.h"
#include "game/pellory.h"

namespace Pellory {

class CustomerPath;
class INpc;

/// Takes the moving figures from their pools, steps them every frame and puts them back.
class INpcService {
public:
    virtual ~INpcService() = default;

    /// A waiter where there are chefs, otherwise a worker who also cooks.
    virtual INpc& GetNewEmployee() = 0;
    virtual INpc& GetNewChef() = 0;
    /// The customer is already walking, and enrolled with the restaurant when the path has an order point.
    virtual INpc& CreateCustomer(CustomerPath& path, Vector2 startPosition) = 0;
    /// The caller gives the vehicle its route.
    virtual INpc& CreateVehicle(Vector2 startPosition) = 0;
    virtual void RemoveNpc(INpc* npc) = 0;
};

} // namespace Pellory
