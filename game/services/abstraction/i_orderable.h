#pragma once

#include "game/services/abstraction/i_food_receiver.h"

namespace Pellory {

/// A customer who can be asked for an order and then served.
class IOrderable : public IFoodReceiver {
public:
    /// Seconds an employee needs to take the order.
    virtual float OrderTime() const = 0;
    /// Standing at the order point, and nobody has begun to take the order.
    virtual bool IsWaitingForOrder() const = 0;
    virtual void SetAsOrdering() = 0;
    virtual void OnOrderTimeReached() = 0;
};

} // namespace Pellory
