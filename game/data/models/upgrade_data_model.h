#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/data/models/per_mode_data_model.h"
#include "game/data/models/slot_list.h"
#include "game/data/upgrade/food_creator_upgrade_data.h"

namespace Pellory {

/// Which items of one upgrade list are bought, and how far each food maker of that restaurant has come.
class UpgradeDataModel final : public PerModeDataModel {
public:
    /// Starts over for another restaurant.
    void Initialization(int upgradeItemCount, int foodCreatorCount, std::string_view upgradeCollectionName);
    void ClearData() override;
    const std::string& UpgradeCollectionName() const { return _upgradeCollectionName; }

    /// Flags by position in the upgrade list.
    const std::vector<bool>& IsItemUpgradedArray() const { return _isItemUpgraded; }
    bool IsItemUpgraded(int itemIndex) const;
    void SetAsUpgraded(int itemIndex);
    /// For a list that has grown or shrunk since it was saved.
    void SetItemCount(int upgradeItemCount);

    std::span<const FoodCreatorUpgradeData> Records() const { return _foodCreatorDatas.Entries(); }
    void AddDevice(EFoodType foodType, CurrencyCarrier baseUpgradePrice, CurrencyCarrier baseIncome);
    /// See FoodCreatorUpgradeData::Fit. Adds the maker when it has no record.
    void FitDevice(const FoodCreatorUpgradeData& fresh, int maxLevel, int maxStars);
    /// The last record of that food.
    void RemoveDevice(EFoodType foodType);
    /// One level up; `startCount` is the number of stars afterwards.
    void UpgradeFoodMaker(EFoodType foodType, int startCount, bool addDevice);
    /// Valid until the next maker is added or removed.
    const FoodCreatorUpgradeData* FoodCreatorLevelData(EFoodType foodType) const;
    int GetMinimumLevel() const;
    /// Level-ups beyond unlocking.
    int GetAllUpgradesSum() const;
    bool IsFirstFoodmakerUnlocked() const;

    bool IsInvalid() const override { return !_hasLists; }
    /// The content depends on the restaurant, so it waits until one is loaded.
    void Initialization() override {}
    void Fields(Archive& archive) override;

private:
    static constexpr std::size_t GROWTH = 5;

    /// -1 without a record.
    int IndexOf(EFoodType foodType) const;

    std::vector<bool> _isItemUpgraded;
    SlotList<FoodCreatorUpgradeData, GROWTH> _foodCreatorDatas;
    std::string _upgradeCollectionName;
    bool _hasLists = false;
};

} // namespace Pellory
