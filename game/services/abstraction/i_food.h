#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

/// One dish, from its station to the customer who pays for it. Implemented by a pooled behaviour.
class IFood {
public:
    virtual ~IFood() = default;

    virtual EFoodType FoodType() const = 0;
    virtual void ActivateCoinEffect() = 0;
    virtual void ActivateHeroEffect() = 0;
    virtual void AddHeroEffects(int tipChance, float tipAmountFactor, float heroIncomeFactor) = 0;
    virtual CurrencyCarrier GetFoodIncome() const = 0;
    /// Shows the dish on a carrier point.
    virtual void SetParent(SceneObject* foodRoot) = 0;
    virtual void Setup(EFoodType foodType) = 0;
    /// Extra chance of a tip, in percent.
    virtual int TipChance() const = 0;
    virtual float TipAmountFactor() const = 0;
};

} // namespace Pellory
