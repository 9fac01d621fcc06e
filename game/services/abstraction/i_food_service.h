#pragma once

#include <string>
#include <vector>

#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

class IFood;
class IFoodMaker;

/// The stations of the loaded level, the dishes they make, and which food is ordered next.
class IFoodService {
public:
    virtual ~IFoodService() = default;

    /// Foods with an unlocked station, in order of unlocking.
    virtual const std::vector<EFoodType>& AvailableFoodType() const = 0;
    /// Foods of the level, unlocked or not.
    virtual const std::vector<EFoodType>& AllAvailableFoodType() const = 0;
    virtual int AvailableFoodCount() const = 0;
    virtual const std::vector<IFoodMaker*>& FoodMakers() const = 0;
    /// A station has been unlocked.
    virtual void RegisterFoodMaker(IFoodMaker& foodMaker) = 0;
    /// A station stands in the level, unlocked or not.
    virtual void RegisterFoodMakerExist(IFoodMaker& foodMaker) = 0;
    virtual void AddFoodPoint(EFoodType foodType, float point) = 0;
    /// The food to order next, or `None` while nothing is on sale.
    virtual EFoodType GetMinimumFoodPoint() const = 0;
    virtual void CustomerReceivedFood(EFoodType foodType) = 0;
    virtual CurrencyCarrier GetFoodMakerUnlockPrice(EFoodType foodType) const = 0;
    virtual const std::string& GetFoodSprite(EFoodType foodType) const = 0;
    virtual const std::string& GetFoodMakerSprite(EFoodType foodType) const = 0;
    virtual IFoodMaker* GetFreeFoodMaker(EFoodType foodType) const = 0;
    virtual IFood& CreateFood(EFoodType foodType) = 0;
    virtual void RemoveFood(IFood& food) = 0;
};

} // namespace Pellory
