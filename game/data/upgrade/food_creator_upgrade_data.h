#pragma once

#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

/// The saved progress of one food maker.
class FoodCreatorUpgradeData {
public:
    FoodCreatorUpgradeData() = default;
    FoodCreatorUpgradeData(EFoodType foodType, CurrencyCarrier baseIncome, CurrencyCarrier baseUpgradePrice)
        : _lastIncome(baseIncome), _lastUpgradePrice(baseUpgradePrice), _foodType(foodType) {}

    /// 0 while the maker is locked.
    int UpgradeLevel() const { return _upgradeLevel; }
    /// Both amounts are those of level 1 and never change.
    CurrencyCarrier LastIncome() const { return _lastIncome; }
    CurrencyCarrier LastUpgradePrice() const { return _lastUpgradePrice; }
    EFoodType FoodType() const { return _foodType; }
    int StarCount() const { return _starCount; }
    int DeviceCount() const { return _deviceCount; }

    void LevelUp(int starCount, bool addDevice) {
        ++_upgradeLevel;
        _starCount = starCount;
        _deviceCount += addDevice ? 1 : 0;
    }

    /// Makes a saved record one that its restaurant allows. `fresh` is the same maker's in a new game.
    void Fit(const FoodCreatorUpgradeData& fresh, int maxLevel, int maxStars);

    void Fields(Archive& archive);

private:
    int _upgradeLevel = 0;
    CurrencyCarrier _lastIncome;
    CurrencyCarrier _lastUpgradePrice;
    EFoodType _foodType = EFoodType::Donut;
    int _starCount = 0;
    int _deviceCount = 0;
};

} // namespace Pellory
