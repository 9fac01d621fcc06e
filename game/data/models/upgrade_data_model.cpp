/*
 * Tracks the bought items as flags by list position and the food makers as records found by food
 * type. Initialization with arguments has to set up both for a restaurant before the model counts
 * as valid, unless a save supplied them. Item indexes outside the flags are ignored or read as not
 * upgraded. Where a food has several records, lookups take the first and removal takes the last.
 */
#include "game/data/models/upgrade_data_model.h"

#include <algorithm>

namespace Pellory {

void UpgradeDataModel::Initialization(int upgradeItemCount, int foodCreatorCount,
                                      std::string_view upgradeCollectionName) {
    _isItemUpgraded.assign(static_cast<std::size_t>(upgradeItemCount), false);
    _foodCreatorDatas.Reset(static_cast<std::size_t>(foodCreatorCount));
    _upgradeCollectionName = upgradeCollectionName;
    _hasLists = true;
    SetAsChange();
}

void UpgradeDataModel::ClearData() {
    Initialization(0, 0, "");
    // Has to come after the call above, which sets the flag to true.
    _hasLists = false;
}

bool UpgradeDataModel::IsItemUpgraded(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < std::ssize(_isItemUpgraded) &&
           _isItemUpgraded[static_cast<std::size_t>(itemIndex)];
}

void UpgradeDataModel::SetAsUpgraded(int itemIndex) {
    if (itemIndex >= 0 && itemIndex < std::ssize(_isItemUpgraded)) {
        _isItemUpgraded[static_cast<std::size_t>(itemIndex)] = true;
        SetAsChange();
    }
}

void UpgradeDataModel::SetItemCount(int upgradeItemCount) {
    if (upgradeItemCount != std::ssize(_isItemUpgraded)) {
        // Flags go by position, so the ones that remain keep their values, new ones start as not
        // bought, and those past a shorter end are lost.
        _isItemUpgraded.resize(static_cast<std::size_t>(upgradeItemCount), false);
        SetAsChange();
    }
}

void UpgradeDataModel::AddDevice(EFoodType foodType, CurrencyCarrier baseUpgradePrice, CurrencyCarrier baseIncome) {
    // Income goes before price here, the reverse of the parameters. Both have the same type, so a
    // mix-up would still compile.
    _foodCreatorDatas.Add({foodType, baseIncome, baseUpgradePrice});
    SetAsChange();
}

void UpgradeDataModel::FitDevice(const FoodCreatorUpgradeData& fresh, int maxLevel, int maxStars) {
    if (const int index = IndexOf(fresh.FoodType()); index >= 0) {
        _foodCreatorDatas[index].Fit(fresh, maxLevel, maxStars);
    } else {
        // A new record takes only the food type, price and income from `fresh`.
        AddDevice(fresh.FoodType(), fresh.LastUpgradePrice(), fresh.LastIncome());
    }
}

void UpgradeDataModel::RemoveDevice(EFoodType foodType) {
    // Walks backwards so that a second record of a food goes first and the one that IndexOf finds
    // stays.
    for (int index = _foodCreatorDatas.Count() - 1; index >= 0; --index) {
        if (_foodCreatorDatas[index].FoodType() == foodType) {
            _foodCreatorDatas.RemoveAt(index);
            SetAsChange();
            return;
        }
    }
}

void UpgradeDataModel::UpgradeFoodMaker(EFoodType foodType, int startCount, bool addDevice) {
    if (const int index = IndexOf(foodType); index >= 0) {
        _foodCreatorDatas[index].LevelUp(startCount, addDevice);
        SetAsChange();
    }
}

const FoodCreatorUpgradeData* UpgradeDataModel::FoodCreatorLevelData(EFoodType foodType) const {
    const int index = IndexOf(foodType);
    return index < 0 ? nullptr : &_foodCreatorDatas[index];
}

int UpgradeDataModel::GetMinimumLevel() const {
    const auto records = Records();
    // The minimum of an empty range is undefined, so no records gives 0.
    return records.empty() ? 0 : std::ranges::min(records, {}, &FoodCreatorUpgradeData::UpgradeLevel).UpgradeLevel();
}

int UpgradeDataModel::GetAllUpgradesSum() const {
    int sum = 0;
    for (const FoodCreatorUpgradeData& record : Records()) {
        // Levels 0, 1 and 4 add 0, 0 and 3. Without the floor, a maker at level 0 would take one
        // away from the sum.
        sum += std::max(record.UpgradeLevel() - 1, 0);
    }
    return sum;
}

bool UpgradeDataModel::IsFirstFoodmakerUnlocked() const {
    return !Records().empty() && Records().front().UpgradeLevel() > 0;
}

void UpgradeDataModel::Fields(Archive& archive) {
    archive("_isItemUpgraded", _isItemUpgraded);
    _foodCreatorDatas.SlotsField(archive, "_foodCreatorDatas");
    archive("_upgradeCollectionName", _upgradeCollectionName);
    // Comes after the slots, whose number limits the count.
    _foodCreatorDatas.CountField(archive, "_foodmakerCount");
    if (archive.IsReading()) {
        // Both lists have to be found in the source, or IsInvalid reports the model.
        _hasLists = archive.Source()["_isItemUpgraded"] && archive.Source()["_foodCreatorDatas"];
    }
}

int UpgradeDataModel::IndexOf(EFoodType foodType) const {
    return _foodCreatorDatas.IndexOf(foodType, &FoodCreatorUpgradeData::FoodType);
}

} // namespace Pellory
