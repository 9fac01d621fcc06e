/*
 * Gives fixed answers about chefs and tips and throws NotImplementedError for the rest of the
 * restaurant interface. The one piece of state is the chef count from the constructor, which no
 * member changes, so the answers stay the same for the life of the object. Code that starts to
 * depend on another figure fails at that call, and the error names the function that was asked.
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

/// A restaurant with tips and a fixed number of chefs.
class FakeRestaurantService final : public IRestaurantsService {
public:
    explicit FakeRestaurantService(int chefCount) : _chefCount(chefCount) {}

    int ChefCount() const override { return _chefCount; }
    // Shares the chef count, so the two figures cannot differ here: a double built with 3 reports
    // 3 chefs and 3 heroable. Code that has to tell them apart needs a separate value.
    int HeroableCount() const override { return _chefCount; }
    bool HasTip() const override { return true; }

    int QuestMaxLevel() const override { NotImplemented(); }
    CurrencyCarrier QuestCurrencyAmount() const override { NotImplemented(); }
    // No string is needed to back the returned reference. NotImplemented is marked noreturn, so a
    // body without a return statement is valid for every return type in this class.
    const std::string& CurrentRestaurantIcon() const override { NotImplemented(); }
    int WaiterCount() const override { NotImplemented(); }
    int CustomerCount() const override { NotImplemented(); }
    float GetMultiplyAllFoodIncome() const override { NotImplemented(); }
    float CustomerSpeed() const override { NotImplemented(); }
    float WaiterSpeed() const override { NotImplemented(); }
    float ChefSpeed() const override { NotImplemented(); }
    float ReducedOrderTime() const override { NotImplemented(); }
    float CameraInitialYPosition() const override { NotImplemented(); }
    Vector2 CameraMinPosition() const override { NotImplemented(); }
    Vector2 CameraMaxPosition() const override { NotImplemented(); }
    float NpcScaleFactor() const override { NotImplemented(); }
    // Throws even though a level index looks harmless: the level double holds its own index, and
    // nothing here is kept in step with it.
    int ActiveLevelIndex() const override { NotImplemented(); }
    int TotalCustomerCount() const override { NotImplemented(); }
    int TotalFoodCount() const override { NotImplemented(); }
    float CustomerBaseSpeed() const override { NotImplemented(); }
    float CustomerOrderTime() const override { NotImplemented(); }
    float WorkerBaseSpeed() const override { NotImplemented(); }
    bool NeedsRewardedAdToRenovate() const override { NotImplemented(); }
    CurrencyCarrier RestaurantPersecIncome() const override { NotImplemented(); }
    int TotalStarsInLevel() const override { NotImplemented(); }
    void SetTotalStarsInLevel(int) override { NotImplemented(); }
    // Throws instead of returning null, so a caller cannot mistake the missing answer for a
    // restaurant without a waiting customer.
    IOrderable* GetNonOrderedCustomer() override { NotImplemented(); }
    std::vector<OrderPtr> GetCustomerOrders() const override { NotImplemented(); }
    int GetTotalEmployees() const override { NotImplemented(); }
    void RemoveOrder(const OrderPtr&) override { NotImplemented(); }
    std::vector<OrderPtr> CreateOrder(IOrderable&) override { NotImplemented(); }
    float GetRestaurantProgress() const override { NotImplemented(); }
    void RegisterFoodHolder(IFoodTable&) override { NotImplemented(); }
    IFoodTable* GetSolitudeTable() override { NotImplemented(); }
    ServingJob GetFoodFromFoodTable() override { NotImplemented(); }
    void AddCustomer(int) override { NotImplemented(); }
    void AddWaiter(int) override { NotImplemented(); }
    // Does not raise _chefCount. A different number of chefs takes a new object, and the throw
    // keeps a caller from believing that the count went up.
    void AddChef(int) override { NotImplemented(); }
    void MultiplyAllFoodIncome(float) override { NotImplemented(); }
    void MultiplyFoodIncome(float, EFoodType) override { NotImplemented(); }
    void MultiplyCustomerSpeed(float) override { NotImplemented(); }
    void MultiplyWaiterSpeed(float) override { NotImplemented(); }
    void MultiplyChefSpeed(float) override { NotImplemented(); }
    void ReduceOrderTime(float) override { NotImplemented(); }
    void ReduceCreateFoodTime(float, EFoodType) override { NotImplemented(); }
    void ClearData(bool) override { NotImplemented(); }
    void SetCameraMinMaxPosition(Vector2, Vector2) override { NotImplemented(); }
    void GiveRenovateReward() override { NotImplemented(); }
    CurrencyCarrier GetFoodPrice(EFoodType) const override { NotImplemented(); }
    float GetFoodMakerCreateTime(EFoodType) const override { NotImplemented(); }
    CurrencyCarrier GetTotalIncome() const override { NotImplemented(); }
    CurrencyCarrier GetMaxIncome() const override { NotImplemented(); }
    CookingJob GetOrder() override { NotImplemented(); }
    void AddOrderable(IOrderable&) override { NotImplemented(); }
    CurrencyCarrier RawFoodPrice(EFoodType) const override { NotImplemented(); }
    RenovateConditions CanRenovate() const override { NotImplemented(); }

private:
    // Returned as given, with no range check, so zero and negative counts reach the caller too.
    int _chefCount;
};

} // namespace Pellory
