#pragma once

#include <memory>

#include "framework/core/resource/data_collection.h"
#include "game/data/common/e_food_type.h"
#include "game/data/upgrade/base_upgrade_data_item.h"

namespace Pellory {

/// A restaurant's upgrade list, in the order it is shown.
using UpgradeDataCollection = DataCollection<BaseUpgradeDataItem>;

/// Reads the kind that the entry's "type" names by its `EUpgradeType`.
void Transfer(Archive& archive, std::unique_ptr<BaseUpgradeDataItem>& item);

/// Lets `Value` more customers order at once.
class AddCustomerData final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::AddCustomer; }
    void ApplyUpgrade() const override;
};

/// Hires `Value` waiters, or workers where there are no chefs.
class AddWaiterData final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::AddWaiter; }
    void ApplyUpgrade() const override;
};

/// Hires `Value` chefs.
class AddChefData final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::AddChef; }
    void ApplyUpgrade() const override;
};

/// Multiplies the price of every dish.
class MultiplyAllFoodIncomeData final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::MultiplyAllFoodIncome; }
    void ApplyUpgrade() const override;
};

/// Multiplies the price of every dish, and is described as profit.
class AllProfitIncrease final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::AllProfit; }
    void ApplyUpgrade() const override;
};

/// Makes customers walk faster.
class MultiplyCustomerSpeedData final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::MultiplyCustomerSpeed; }
    void ApplyUpgrade() const override;
};

/// Makes every employee walk faster.
class MultiplyWaiterSpeedData final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::MultiplyWaiterSpeed; }
    void ApplyUpgrade() const override;
};

/// Raises the saved chef speed, which no figure reads: chefs walk at the waiters' speed.
class MultiplyChefSpeedData final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::MultiplyChefSpeed; }
    void ApplyUpgrade() const override;
};

/// Takes `Value` seconds off the time an order takes.
class ReduceOrderTimeData final : public BaseUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::ReduceOrderTime; }
    void ApplyUpgrade() const override;
};

/// An item that concerns one food.
class FoodUpgradeDataItem : public BaseUpgradeDataItem {
public:
    EFoodType FoodType() const { return _foodType; }
    void SetFoodType(EFoodType foodType) { _foodType = foodType; }

    void Fields(Archive& archive) override;

protected:
    std::string FillFoodType(std::string_view text) const;
    std::string DefaultSprite() const override;

private:
    EFoodType _foodType = EFoodType::None;
};

/// Multiplies the price of one dish.
class MultiplyFoodIncomeData final : public FoodUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::MultiplyFoodIncome; }
    void ApplyUpgrade() const override;

private:
    std::string FillPlaceholders(std::string_view text) const override;
};

/// Takes the fraction `Value` of its base time off the cooking of one dish.
class ReduceCreateFoodTimeData final : public FoodUpgradeDataItem {
public:
    EUpgradeType UpgradeType() const override { return EUpgradeType::ReduceCreateFoodTime; }
    void ApplyUpgrade() const override;
    /// The amount as the description shows it.
    void SetMoreData(std::string_view inTextValue) { _inTextValue = inTextValue; }

    void Fields(Archive& archive) override;

private:
    std::string FillPlaceholders(std::string_view text) const override;

    std::string _inTextValue;
};

} // namespace Pellory
