/*
 * Answers for the figures and the work queue of the restaurant being played. Staff counts, speeds
 * and the income multiplier are read from the save model of the current mode, so the same getter
 * may answer differently after a mode change. Questions about waiting customers, orders, tables
 * and serving go straight to the order book, which keeps that state apart from the saved figures.
 * Dish prices are held in a cache beside the models.
 */
#pragma once

#include <map>

#include "engine/scene/engine.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "game/data/models/restaurant_data_model.h"
#include "game/services/common/per_mode_models.h"
#include "game/services/restaurant/order_book.h"

namespace Pellory {

// The class holds references to these services, so their names are enough here. Code that calls
// into them must include the full headers.
class IChestService;
class ICurrencyService;
class ILevelService;
class IRateUsService;
class IRemoteService;
class IUpgradeService;

/// Prices the dishes, times the cooking, makes up the orders and keeps the restaurant's save model.
class RestaurantService final : public IRestaurantsService, public Trackable {
public:
    // Two names keep the saves of the two modes in separate files. A changed name would no longer
    // match a file that was written under the old one.
    static constexpr std::string_view RESTAURANT_DATA_FILE_NAME = "RDMo.bin";
    static constexpr std::string_view FESTIVAL_RESTAURANT_DATA_FILE_NAME = "FesRDMo.bin";

    using Dependencies =
        Needs<IStorage&, IEvent&, IAnalytic&, IAudioEffect&, IFoodService&, IUpgradeService&, ICurrencyService&,
              IChestService&, IRateUsService&, ILevelService&, IRemoteService&, IGameplayService&, Engine&>;

    // The parameters stand in the same order and with the same types as the list in
    // `Dependencies`, so a new service has to be added at the same place in both.
    RestaurantService(IStorage& storage, IEvent& event, IAnalytic& analytic, IAudioEffect& audioEffect,
                      IFoodService& foodService, IUpgradeService& upgradeService, ICurrencyService& currencyService,
                      IChestService& chestService, IRateUsService& rateUsService, ILevelService& levelService,
                      IRemoteService& remoteService, IGameplayService& gameplayService, Engine& engine);

    int QuestMaxLevel() const override;
    CurrencyCarrier QuestCurrencyAmount() const override;
    const std::string& CurrentRestaurantIcon() const override;
    // Goes through `Current()` on each call instead of keeping a reference, so that the figure
    // follows the mode the player is in.
    int WaiterCount() const override { return _models.Current().WaiterCount(); }
    int ChefCount() const override { return _models.Current().ChefCount(); }
    int HeroableCount() const override;
    int CustomerCount() const override { return _models.Current().CustomerCount(); }
    float GetMultiplyAllFoodIncome() const override { return _models.Current().MultiepledAllFoodIncome(); }
    float CustomerSpeed() const override { return _models.Current().CustomerSpeed(); }
    float WaiterSpeed() const override { return _models.Current().WaiterSpeed(); }
    float ChefSpeed() const override { return _models.Current().ChefSpeed(); }
    float ReducedOrderTime() const override;
    float CameraInitialYPosition() const override;
    Vector2 CameraMinPosition() const override { return _cameraMinPosition; }
    Vector2 CameraMaxPosition() const override { return _cameraMaxPosition; }
    float NpcScaleFactor() const override;
    int ActiveLevelIndex() const override;
    int TotalCustomerCount() const override { return _models.Current().TotalCostumerCount(); }
    int TotalFoodCount() const override { return _models.Current().TotalFoodCount(); }
    float CustomerBaseSpeed() const override;
    float CustomerOrderTime() const override;
    float WorkerBaseSpeed() const override;
    // The first level has index 0 and can be renovated without an ad. From index 1 on the ad is
    // required.
    bool NeedsRewardedAdToRenovate() const override { return ActiveLevelIndex() > 0; }
    CurrencyCarrier RestaurantPersecIncome() const override;
    bool HasTip() const override;
    // Reads the normal model whatever mode is current, unlike the counts above. The setter below
    // writes to the same model, so the two stay a matching pair; changing one of them to
    // `Current()` would split the star count between two saves.
    int TotalStarsInLevel() const override { return _models.Normal().TotalStarsInLevel(); }
    void SetTotalStarsInLevel(int stars) override { _models.Normal().SetTotalStarsInLevel(stars); }

    // A claim, not a look: it forwards to a call that takes a customer from the book and so is not
    // const. `GetCustomerOrders` below is the const way to see orders without taking them.
    IOrderable* GetNonOrderedCustomer() override { return _orderBook.TakeWaitingCustomer(); }
    std::vector<OrderPtr> GetCustomerOrders() const override { return _orderBook.UntakenOrders(); }
    int GetTotalEmployees() const override;
    void RemoveOrder(const OrderPtr& order) override { _orderBook.RemoveOrder(order); }
    std::vector<OrderPtr> CreateOrder(IOrderable& nonOrderedCustomer) override;
    float GetRestaurantProgress() const override;
    void RegisterFoodHolder(IFoodTable& foodTable) override { _orderBook.AddTable(foodTable); }
    // Leaves the choice of table to the order book, which knows the tables through
    // `RegisterFoodHolder`. Tables therefore have to be registered before a choice can be made
    // among them.
    IFoodTable* GetSolitudeTable() override { return _orderBook.ChooseTable(); }
    ServingJob GetFoodFromFoodTable() override { return _orderBook.TakeServingJob(); }

    void AddCustomer(int count) override;
    void AddWaiter(int count) override;
    void AddChef(int count) override;
    void MultiplyAllFoodIncome(float value) override;
    void MultiplyFoodIncome(float value, EFoodType foodType) override;
    void MultiplyCustomerSpeed(float value) override;
    void MultiplyWaiterSpeed(float value) override;
    void MultiplyChefSpeed(float value) override;
    void ReduceOrderTime(float value) override;
    void ReduceCreateFoodTime(float value, EFoodType foodType) override;

    void ClearData(bool isLevelCompleted) override;
    void SetCameraMinMaxPosition(Vector2 cameraMinPosition, Vector2 cameraMaxPosition) override;
    void GiveRenovateReward() override;
    CurrencyCarrier GetFoodPrice(EFoodType foodType) const override;
    float GetFoodMakerCreateTime(EFoodType foodType) const override;
    CurrencyCarrier GetTotalIncome() const override;
    CurrencyCarrier GetMaxIncome() const override;
    // Hands the food service to the order book for the length of this call, so the book can match
    // an order with the kitchen without this class stepping in between.
    CookingJob GetOrder() override { return _orderBook.TakeCookingJob(_foodService); }
    void AddOrderable(IOrderable& customer) override;
    CurrencyCarrier RawFoodPrice(EFoodType foodType) const override;
    RenovateConditions CanRenovate() const override;

private:
    /// Between levels, an empty restaurant.
    const RetaurantConfiguration& Configuration() const;
    bool IsLevelLoaded() const;
    float GetMultiplyFoodIncome(EFoodType foodType) const;
    float BaseSpeed(float configured) const;
    int DrawDishCount();
    void ScaleCachedPrice(EFoodType foodType, float factor);
    void CheckRenovation();
    void AskForRating();

    void OnFoodCreatorStarChanged(EFoodType foodType, int starCount, bool addDevice);
    void OnDeviceUpgraded(EFoodType foodType, int level);
    void OnCoinValueChanged(const CoinCurrency& coins);
    void OnLevelClose();
    void OnCreateFood(IFood* food);

    IStorage& _storage;
    IEvent& _event;
    IAnalytic& _analytic;
    IAudioEffect& _audioEffect;
    IFoodService& _foodService;
    IUpgradeService& _upgradeService;
    ICurrencyService& _currencyService;
    IChestService& _chestService;
    IRateUsService& _rateUsService;
    ILevelService& _levelService;
    IRemoteService& _remoteService;
    // Drawn from the engine's generator and held by reference, so the engine must outlive this
    // service.
    Random& _random;

    // Holds one model for normal play and tells which one is current. Code that means the running
    // restaurant uses `Current()`; code that means the main game in every mode uses `Normal()`.
    PerModeModels<RestaurantDataModel> _models;
    OrderBook _orderBook;
    /// Raw prices, kept up with one multiplication for each level or star.
    mutable std::map<EFoodType, CurrencyCarrier> _incomes;
    // Both corners are zero from construction, so a camera that asks before the limits are set
    // gets a single point and not an area.
    Vector2 _cameraMinPosition{0.0f};
    Vector2 _cameraMaxPosition{0.0f};
    // Lives in memory and not in the save model, so it starts as false again with each new service
    // object.
    bool _renovateEffectPlayed = false;
};

} // namespace Pellory
