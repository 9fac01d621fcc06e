#pragma once

#include "engine/scene/scene_object.h"
#include "game/services/abstraction/order.h"

namespace Pellory {

class IFood;

/// A place a dish is brought to: a table or a customer.
class IFoodReceiver {
public:
    virtual ~IFoodReceiver() = default;

    virtual SceneObject* ReceivePoint() const = 0;
    /// False leaves the dish with its carrier.
    virtual bool ReceiveTheFood(IFood& food, const OrderPtr& order) = 0;
};

} // namespace Pellory
