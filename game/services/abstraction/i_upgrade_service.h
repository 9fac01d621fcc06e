#pragma once

#include <vector>

#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

class FoodCreatorUpgradeData;
class IUpgradeDataItem;

/// An upgrade item and its position in the level's list. The item lives until the next level has loaded.
struct IndexedUpgradeItem {
    const IUpgradeDataItem* item = nullptr;
    int index = 0;
};

/// The loaded level's upgrade items and its food makers' levels, stars and stations. Callers take the payment.
class IUpgradeService {
public:
    virtual ~IUpgradeService() = default;

    virtual int GetMaxStar() const = 0;
    virtual int FoodCreatorMaxLevel() const = 0;
    /// 0 while any maker is locked.
    virtual int MinimumFoodMakerLevel() const = 0;
    /// Level-ups bought, not counting unlocks.
    virtual int AllUpgradesSum() const = 0;
    /// The items not yet bought, in list order.
    virtual std::vector<IndexedUpgradeItem> GetUpgradeDataItems() const = 0;
    virtual void ApplyUpgrade(int index) = 0;
    /// True when the new level earned a star.
    virtual bool UpgradeFoodMaker(EFoodType foodType) = 0;
    virtual void UnlockDevice(EFoodType foodType) = 0;
    virtual int GetFoodMakerStars(EFoodType foodType) const = 0;
    virtual CurrencyCarrier GetFoodMakerUpgradePrice(EFoodType foodType) const = 0;
    /// What the level after the next one will cost.
    virtual CurrencyCarrier GetFoodMakerUpgradePriceForNextLevel(EFoodType foodType) const = 0;
    virtual int GetFoodMakerLevel(EFoodType foodType) const = 0;
    /// The level of the next star, 0 after the last.
    virtual int CurrentMaxLevel(EFoodType foodType) const = 0;
    /// Every item before `index` is bought.
    virtual bool CanUpgradeWithAdv(int index) const = 0;
    /// Progress towards the next star, 0 to 1.
    virtual float LevelFillPercent(EFoodType foodType) const = 0;
    /// The first item not yet bought, if any.
    virtual const IUpgradeDataItem* GetLastUpgradeItem() const = 0;
    virtual int GetFoodMakerDeviceCount(EFoodType foodType) const = 0;
    virtual const FoodCreatorUpgradeData* GetFoodCreatorUpgradeData(EFoodType foodType) const = 0;
    virtual int GetAvailableUpgradesCount() const = 0;
    virtual bool IsFirstFoodmakerUnlocked() const = 0;
    virtual bool IsItemUpgraded(int itemIndex) const = 0;
};

} // namespace Pellory
