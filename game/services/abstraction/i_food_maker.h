#pragma once

#include "game/data/common/e_food_type.h"

namespace Pellory {

class IFoodGiver;

/// One cooking station.
class IFoodMaker {
public:
    virtual ~IFoodMaker() = default;

    virtual bool IsFreeToUse() const = 0;
    virtual EFoodType FoodType() const = 0;
    virtual IFoodGiver& FoodGiver() = 0;
    /// Reserves the station for one order, until its dish is taken.
    virtual void SetAsUsed() = 0;
    /// The cooking time is multiplied by `factor`.
    virtual void StartMakingFood(float factor) = 0;
};

} // namespace Pellory
