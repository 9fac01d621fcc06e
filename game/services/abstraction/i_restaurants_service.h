#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/data/common/currency_carrier.h"
#include "game/services/abstraction/order.h"

namespace Pellory {

class IFoodGiver;
class IFoodMaker;
class IFoodReceiver;
class IFoodTable;

/// An order and the station reserved for it; both null when there is nothing to cook.
struct CookingJob {
    IFoodMaker* foodMaker = nullptr;
    OrderPtr order;
};

/// A dish on a table and who is waiting for it; all null when there is nothing to carry.
struct ServingJob {
    IFoodGiver* giver = nullptr;
    IFoodReceiver* receiver = nullptr;
    OrderPtr order;
};

/// The two conditions for moving on to the next restaurant.
struct RenovateConditions {
    bool coins = false;
    bool levels = false;

    bool AreMet() const { return coins && levels; }
    bool operator==(const RenovateConditions&) const = default;
};

/// The economy and the order book of the loaded restaurant. Between levels every read gives a neutral answer.
class IRestaurantsService {
public:
    virtual ~IRestaurantsService() = default;

    virtual int QuestMaxLevel() const = 0;
    virtual CurrencyCarrier QuestCurrencyAmount() const = 0;
    virtual const std::string& CurrentRestaurantIcon() const = 0;
    virtual int WaiterCount() const = 0;
    virtual int ChefCount() const = 0;
    /// Employees who can carry a hero: the chefs, or the workers where there are no chefs.
    virtual int HeroableCount() const = 0;
    virtual int CustomerCount() const = 0;
    virtual float GetMultiplyAllFoodIncome() const = 0;
    virtual float CustomerSpeed() const = 0;
    virtual float WaiterSpeed() const = 0;
    virtual float ChefSpeed() const = 0;
    /// Seconds taken off `CustomerOrderTime`, and never more than that.
    virtual float ReducedOrderTime() const = 0;
    virtual float CameraInitialYPosition() const = 0;
    virtual Vector2 CameraMinPosition() const = 0;
    virtual Vector2 CameraMaxPosition() const = 0;
    virtual float NpcScaleFactor() const = 0;
    virtual int ActiveLevelIndex() const = 0;
    virtual int TotalCustomerCount() const = 0;
    virtual int TotalFoodCount() const = 0;
    virtual float CustomerBaseSpeed() const = 0;
    virtual float CustomerOrderTime() const = 0;
    virtual float WorkerBaseSpeed() const = 0;
    virtual bool NeedsRewardedAdToRenovate() const = 0;
    virtual CurrencyCarrier RestaurantPersecIncome() const = 0;
    virtual bool HasTip() const = 0;
    virtual int TotalStarsInLevel() const = 0;
    virtual void SetTotalStarsInLevel(int stars) = 0;

    /// Hands each waiting customer out once.
    virtual IOrderable* GetNonOrderedCustomer() = 0;
    /// The orders no cook has started on.
    virtual std::vector<OrderPtr> GetCustomerOrders() const = 0;
    virtual int GetTotalEmployees() const = 0;
    virtual void RemoveOrder(const OrderPtr& order) = 0;
    /// Empty while nothing is on sale.
    virtual std::vector<OrderPtr> CreateOrder(IOrderable& nonOrderedCustomer) = 0;
    virtual float GetRestaurantProgress() const = 0;
    virtual void RegisterFoodHolder(IFoodTable& foodTable) = 0;
    /// Chooses the least busy table as a destination.
    virtual IFoodTable* GetSolitudeTable() = 0;
    virtual ServingJob GetFoodFromFoodTable() = 0;

    virtual void AddCustomer(int count) = 0;
    virtual void AddWaiter(int count) = 0;
    virtual void AddChef(int count) = 0;
    virtual void MultiplyAllFoodIncome(float value) = 0;
    virtual void MultiplyFoodIncome(float value, EFoodType foodType) = 0;
    virtual void MultiplyCustomerSpeed(float value) = 0;
    virtual void MultiplyWaiterSpeed(float value) = 0;
    virtual void MultiplyChefSpeed(float value) = 0;
    virtual void ReduceOrderTime(float value) = 0;
    virtual void ReduceCreateFoodTime(float value, EFoodType foodType) = 0;

    /// Forgets the level's scene and prices; a completed level's saved progress goes too.
    virtual void ClearData(bool isLevelCompleted) = 0;
    virtual void SetCameraMinMaxPosition(Vector2 cameraMinPosition, Vector2 cameraMaxPosition) = 0;
    /// Pays the reward of the restaurant just left, once.
    virtual void GiveRenovateReward() = 0;
    virtual CurrencyCarrier GetFoodPrice(EFoodType foodType) const = 0;
    virtual float GetFoodMakerCreateTime(EFoodType foodType) const = 0;
    virtual CurrencyCarrier GetTotalIncome() const = 0;
    virtual CurrencyCarrier GetMaxIncome() const = 0;
    virtual CookingJob GetOrder() = 0;
    virtual void AddOrderable(IOrderable& customer) = 0;
    /// A dish's price from its maker's level and stars alone.
    virtual CurrencyCarrier RawFoodPrice(EFoodType foodType) const = 0;
    virtual RenovateConditions CanRenovate() const = 0;
};

} // namespace Pellory
