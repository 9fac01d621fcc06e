/*
 * Creates upgrade items from archive entries and carries out their effects. Transfer picks the
 * class from the entry's "type" and lets the new object read the remaining fields through the
 * virtual Fields. When an upgrade is applied, each class passes its value to one call of the
 * shared restaurants service, which must have been set by BaseUpgradeDataItem::Initialization.
 * Kinds tied to one food also pass that food and put its name into their description.
 */
#include "game/data/upgrade/upgrade_data_items.h"

#include <cmath>

#include "engine/base/text.h"
#include "game/data/config/food_maker_base_data.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

// A new kind needs a case here as well as its class; without one its entries are refused by
// Transfer.
std::unique_ptr<BaseUpgradeDataItem> MakeUpgradeDataItem(EUpgradeType type) {
    switch (type) {
        case EUpgradeType::AddCustomer:
            return std::make_unique<AddCustomerData>();
        case EUpgradeType::AddWaiter:
            return std::make_unique<AddWaiterData>();
        case EUpgradeType::AddChef:
            return std::make_unique<AddChefData>();
        case EUpgradeType::MultiplyAllFoodIncome:
            return std::make_unique<MultiplyAllFoodIncomeData>();
        case EUpgradeType::AllProfit:
            return std::make_unique<AllProfitIncrease>();
        case EUpgradeType::MultiplyCustomerSpeed:
            return std::make_unique<MultiplyCustomerSpeedData>();
        case EUpgradeType::MultiplyWaiterSpeed:
            return std::make_unique<MultiplyWaiterSpeedData>();
        case EUpgradeType::MultiplyChefSpeed:
            return std::make_unique<MultiplyChefSpeedData>();
        case EUpgradeType::ReduceOrderTime:
            return std::make_unique<ReduceOrderTimeData>();
        case EUpgradeType::MultiplyFoodIncome:
            return std::make_unique<MultiplyFoodIncomeData>();
        case EUpgradeType::ReduceCreateFoodTime:
            return std::make_unique<ReduceCreateFoodTimeData>();
        // None, like a number outside the enumeration, ends in null. With no default label, a
        // compiler can warn about an enumerator that has no case.
        case EUpgradeType::None:
            break;
    }
    return nullptr;
}

} // namespace

// The type is read first because it decides which object exists to read the rest. Whatever the
// pointer owned before is destroyed.
void Transfer(Archive& archive, std::unique_ptr<BaseUpgradeDataItem>& item) {
    item = MakeUpgradeDataItem(archive.Source().Get<EUpgradeType>("type"));
    if (!item) {
        // The item is dereferenced right after this block, so this call must not return.
        archive.Source()["type"].Fail("not a kind of upgrade");
    }
    item->Fields(archive);
}

// The cast drops the fraction: 2.9 adds 2 customers, and 0.5 adds none.
void AddCustomerData::ApplyUpgrade() const {
    RestaurantsService().AddCustomer(static_cast<int>(Value()));
}

void AddWaiterData::ApplyUpgrade() const {
    RestaurantsService().AddWaiter(static_cast<int>(Value()));
}

void AddChefData::ApplyUpgrade() const {
    RestaurantsService().AddChef(static_cast<int>(Value()));
}

void MultiplyAllFoodIncomeData::ApplyUpgrade() const {
    RestaurantsService().MultiplyAllFoodIncome(Value());
}

// Has the same effect as MultiplyAllFoodIncomeData; the separate type gives it its own default
// term, "Upgrade_AllProfit_Description", and its own default icon.
void AllProfitIncrease::ApplyUpgrade() const {
    RestaurantsService().MultiplyAllFoodIncome(Value());
}

void MultiplyCustomerSpeedData::ApplyUpgrade() const {
    RestaurantsService().MultiplyCustomerSpeed(Value());
}

void MultiplyWaiterSpeedData::ApplyUpgrade() const {
    RestaurantsService().MultiplyWaiterSpeed(Value());
}

void MultiplyChefSpeedData::ApplyUpgrade() const {
    RestaurantsService().MultiplyChefSpeed(Value());
}

// The value is passed on uncut, so a fraction of a second counts.
void ReduceOrderTimeData::ApplyUpgrade() const {
    RestaurantsService().ReduceOrderTime(Value());
}

void FoodUpgradeDataItem::Fields(Archive& archive) {
    // First, because the default picture depends on it.
    archive.Required("_foodType", _foodType);
    BaseUpgradeDataItem::Fields(archive);
}

// Inserts the enumerator's name, such as "Donut", which is the same in every language.
std::string FoodUpgradeDataItem::FillFoodType(std::string_view text) const {
    return ReplaceAll(text, "{_foodType}", EnumName(_foodType));
}

// Replaces the icon named after the upgrade kind, so different upgrades of one food share a
// default picture.
std::string FoodUpgradeDataItem::DefaultSprite() const {
    return FoodSpriteName(_foodType);
}

void MultiplyFoodIncomeData::ApplyUpgrade() const {
    RestaurantsService().MultiplyFoodIncome(Value(), FoodType());
}

// The base version fills "{Value}" first, then the food's name is put in.
std::string MultiplyFoodIncomeData::FillPlaceholders(std::string_view text) const {
    return FillFoodType(BaseUpgradeDataItem::FillPlaceholders(text));
}

void ReduceCreateFoodTimeData::ApplyUpgrade() const {
    RestaurantsService().ReduceCreateFoodTime(Value(), FoodType());
}

void ReduceCreateFoodTimeData::Fields(Archive& archive) {
    // Must come before the fallback below, which computes from Value().
    FoodUpgradeDataItem::Fields(archive);
    archive("_inTextValue", _inTextValue);
    // A text given in the archive wins. Otherwise the fraction is shown as a whole percentage,
    // with halves rounded away from zero: 0.125 gives 12.5 and then "13". An item built in code
    // does not pass through here and needs SetMoreData.
    if (_inTextValue.empty()) {
        _inTextValue = std::to_string(std::lround(Value() * 100.0f));
    }
}

// Does not call the base version, so "{Value}" would stay in the text as written; the term has to
// use "{_inTextValue}".
std::string ReduceCreateFoodTimeData::FillPlaceholders(std::string_view text) const {
    return FillFoodType(ReplaceAll(text, "{_inTextValue}", _inTextValue));
}

} // namespace Pellory
