/*
 * Joins the level configuration, the saved model and the upgrade state into what a restaurant
 * needs while it runs: orders, prices, speeds and renovation. Upgrade items write to the model,
 * and most then broadcast the change. Raw prices are cached per food and corrected by the star and
 * upgrade events, while income multipliers are applied at each read. Customers and orders pass
 * through the order book, which is emptied when the level closes. Coin and upgrade events both
 * lead to the renovation check.
 */
#include "game/services/restaurant/restaurant_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/config/level_data_collection.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/remote_config_key.h"
#include "game/data/upgrade/food_creator_upgrade_data.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_food_maker.h"
#include "game/services/abstraction/i_food_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_rate_us_service.h"
#include "game/services/abstraction/i_remote_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/common/compound.h"

namespace Pellory {
namespace {

// Used both to work out a price from its stars and to step a cached price up by one star, so the
// two paths agree.
constexpr float STAR_INCOME_FACTOR = 2.0f;
// Sets both how many slots an order is split into and how many dishes each slot but the last can
// hold.
constexpr int DISHES_PER_SLOT = 3;
/// The share of customers who order one dish more or one less than usual.
constexpr float APPETITE_CHANGE_PERCENT = 30.0f;
constexpr std::string_view NO_CONFIGURATION = "_levelService.CurrentLevelConfigurationData is null";

} // namespace

RestaurantService::RestaurantService(IStorage& storage, IEvent& event, IAnalytic& analytic, IAudioEffect& audioEffect,
                                     IFoodService& foodService, IUpgradeService& upgradeService,
                                     ICurrencyService& currencyService, IChestService& chestService,
                                     IRateUsService& rateUsService, ILevelService& levelService,
                                     IRemoteService& remoteService, IGameplayService& gameplayService, Engine& engine)
    : _storage(storage),
      _event(event),
      _analytic(analytic),
      _audioEffect(audioEffect),
      _foodService(foodService),
      _upgradeService(upgradeService),
      _currencyService(currencyService),
      _chestService(chestService),
      _rateUsService(rateUsService),
      _levelService(levelService),
      _remoteService(remoteService),
      _random(engine.Rng()),
      _models(storage, event, gameplayService, RESTAURANT_DATA_FILE_NAME, FESTIVAL_RESTAURANT_DATA_FILE_NAME) {
    ListenToEvent<EEventType::OnFoodCreatorStarChanged>(_event, {this, &RestaurantService::OnFoodCreatorStarChanged});
    ListenToEvent<EEventType::OnDeviceUpgraded>(_event, {this, &RestaurantService::OnDeviceUpgraded});
    ListenToEvent<EEventType::OnCoinValueChanged>(_event, {this, &RestaurantService::OnCoinValueChanged});
    ListenToEvent<EEventType::OnLevelClose>(_event, {this, &RestaurantService::OnLevelClose});
    ListenToEvent<EEventType::OnCreateFood>(_event, {this, &RestaurantService::OnCreateFood});
    // A price read while the level was still loading may have come from the previous restaurant's makers.
    ListenToEvent<EEventType::OnLoadLevelDone>(_event, {this, [this] { _incomes.clear(); }});
}

// The loaded level.

const RetaurantConfiguration& RestaurantService::Configuration() const {
    // Stands in while no level is loaded, so the getters can read default values without a null
    // check. Code that must tell the two cases apart asks IsLevelLoaded.
    static const RetaurantConfiguration empty;
    const RetaurantConfiguration* loaded = _levelService.CurrentLevelConfigurationData();
    return loaded ? *loaded : empty;
}

bool RestaurantService::IsLevelLoaded() const {
    return _levelService.CurrentLevelConfigurationData() != nullptr;
}

int RestaurantService::QuestMaxLevel() const {
    return Configuration().MaxLevel();
}

CurrencyCarrier RestaurantService::QuestCurrencyAmount() const {
    return Configuration().CurrencyQuestAmount();
}

const std::string& RestaurantService::CurrentRestaurantIcon() const {
    return _levelService.CurrentLevelBaseData().IconSprite();
}

int RestaurantService::ActiveLevelIndex() const {
    return _levelService.ActiveLevelIndex();
}

float RestaurantService::CameraInitialYPosition() const {
    return Configuration().CameraInitialYPosition();
}

void RestaurantService::SetCameraMinMaxPosition(Vector2 cameraMinPosition, Vector2 cameraMaxPosition) {
    _cameraMinPosition = cameraMinPosition;
    _cameraMaxPosition = cameraMaxPosition;
}

float RestaurantService::NpcScaleFactor() const {
    return Configuration().NpcScaleFactor();
}

bool RestaurantService::HasTip() const {
    return Configuration().HasTip();
}

void RestaurantService::ClearData(bool isLevelCompleted) {
    // Only a completed level loses its saved progress. The cached prices and the order book go in
    // either case, as they can be built again.
    if (isLevelCompleted) {
        _models.Current().ClearData();
    }
    _incomes.clear();
    _orderBook.Clear();
}

void RestaurantService::OnLevelClose() {
    // Arms the renovation sound again for the next level.
    _renovateEffectPlayed = false;
    // The book points into the scene that is going away.
    _orderBook.Clear();
}

// Staff and customers.

int RestaurantService::HeroableCount() const {
    if (!IsLevelLoaded()) {
        Log::Error("{}", NO_CONFIGURATION);
        return 0;
    }
    // Chefs are counted where the level has them, waiters elsewhere.
    return Configuration().HaveChef() ? ChefCount() : WaiterCount();
}

int RestaurantService::GetTotalEmployees() const {
    return WaiterCount() + (Configuration().HaveChef() ? ChefCount() : 0);
}

float RestaurantService::CustomerBaseSpeed() const {
    return BaseSpeed(Configuration().CustomerBaseSpeed());
}

float RestaurantService::WorkerBaseSpeed() const {
    if (!IsLevelLoaded()) {
        Log::Error("{}", NO_CONFIGURATION);
    }
    return BaseSpeed(Configuration().WorkerBaseSpeed());
}

float RestaurantService::BaseSpeed(float configured) const {
    // One remote value replaces the configured speed of customers and workers alike, so both start
    // equal in such a level.
    return Configuration().SpeedIsRemote() ? _remoteService.GetFloatValue(RemoteConfigKey::LevelOneBaseSpeed)
                                           : configured;
}

float RestaurantService::CustomerOrderTime() const {
    return Configuration().CustomerOrderTime();
}

float RestaurantService::ReducedOrderTime() const {
    // Capped so that taking the reduction off the order time cannot go below zero: with an order
    // time of 5, a saved reduction of 6 counts as 5.
    return std::min(_models.Current().ReducedOrderTime(), CustomerOrderTime());
}

// What the upgrade items do.

void RestaurantService::AddCustomer(int count) {
    // The model changes before the event goes out, so a listener that reads it back finds the new
    // value. The other upgrade methods keep this order too.
    _models.Current().AddCustomer(count);
    BroadcastEvent<EEventType::AddCustomer>(_event, count);
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::CreateKey(AnalyticKeys::CUSTUMER_ADDED, ActiveLevelIndex()),
                                   "CustomerCount", CustomerCount());
}

void RestaurantService::AddWaiter(int count) {
    _models.Current().AddWaiter(count);
    BroadcastEvent<EEventType::OnWaiterAdded>(_event, count);
}

void RestaurantService::AddChef(int count) {
    _models.Current().AddChef(count);
    BroadcastEvent<EEventType::OnChefAdded>(_event, count);
}

void RestaurantService::MultiplyAllFoodIncome(float value) {
    // The price cache stays valid, because it holds raw prices and GetFoodPrice multiplies on each
    // call.
    _models.Current().MultiplyAllFoodIncome(value);
}

void RestaurantService::MultiplyFoodIncome(float value, EFoodType foodType) {
    // The model files this factor under the food's index in the level configuration, and
    // GetMultiplyFoodIncome reads it back by the same index.
    _models.Current().MultiplyFoodIncome(Configuration().GetFoodCreatorIndex(foodType), value);
}

void RestaurantService::MultiplyCustomerSpeed(float value) {
    _models.Current().MultiplyCustomerSpeed(value);
    BroadcastEvent<EEventType::OnCustomerSpeedChanged>(_event);
}

void RestaurantService::MultiplyWaiterSpeed(float value) {
    _models.Current().MultiplyWaiterSpeed(value);
    BroadcastEvent<EEventType::OnWaiterSpeedChanged>(_event);
}

void RestaurantService::MultiplyChefSpeed(float value) {
    _models.Current().MultiplyChefSpeed(value);
}

void RestaurantService::ReduceOrderTime(float value) {
    _models.Current().ReduceOrderTime(value);
    BroadcastEvent<EEventType::OnCustomerOrderTimeChanged>(_event);
}

void RestaurantService::ReduceCreateFoodTime(float value, EFoodType foodType) {
    _models.Current().ReduceCreateFoodTime(Configuration().GetFoodCreatorIndex(foodType), value);
}

// Orders.

void RestaurantService::AddOrderable(IOrderable& customer) {
    _models.Current().SetTotalCostumerCount(TotalCustomerCount() + 1);
    _orderBook.AddOrderable(customer);
}

std::vector<OrderPtr> RestaurantService::CreateOrder(IOrderable& nonOrderedCustomer) {
    const LevelBaseData& level = _levelService.CurrentLevelBaseData();
    // Five dishes with two slots allowed give min(2, 5 / 3 + 1) = 2 slots, holding 3 and 2. Three
    // dishes also give 2 slots, but the first takes all three and the loop ends with nothing
    // remaining.
    int remaining = std::min(DrawDishCount(), level.LevelMaxOrderNumber());
    const int slotCount = std::max(1, std::min(level.OrderSlotCount(), remaining / DISHES_PER_SLOT + 1));

    std::vector<OrderPtr> orders;
    for (int slot = 0; slot < slotCount && remaining > 0; ++slot) {
        const EFoodType food = _foodService.GetMinimumFoodPoint();
        // With no food to offer, the order ends here, so the caller may get fewer dishes than were
        // drawn, or an empty list.
        if (food == EFoodType::None) {
            break;
        }
        // The last slot takes all that is left, even beyond the usual three: eight dishes in two
        // slots become 3 and 5.
        const int dishes = slot + 1 == slotCount ? remaining : std::min(remaining, DISHES_PER_SLOT);
        // Charged before the next slot chooses, so that choice already sees this load. Three
        // dishes of a food that cooks for 4 seconds add 12 points.
        _foodService.AddFoodPoint(food, Configuration().BaseCookingTime(food) * static_cast<float>(dishes));
        for (int dish = 0; dish < dishes; ++dish) {
            // Each dish is an order of its own, so several stations can work for one customer at
            // once.
            orders.push_back(_orderBook.AddOrder(food, nonOrderedCustomer));
        }
        remaining -= dishes;
    }
    return orders;
}

int RestaurantService::DrawDishCount() {
    int change = 0;
    // The second draw splits the 30 percent evenly: about 15 in 100 customers want one dish more,
    // 15 one less, and 70 the usual number.
    if (_random.Range(0.0f, 100.0f) < APPETITE_CHANGE_PERCENT) {
        change = _random.Range(0.0f, 100.0f) < 50.0f ? 1 : -1;
    }

    // Appetites grow with the menu, and by one more dish for every two stations that a food has on average.
    const std::vector<EFoodType>& foods = _foodService.AllAvailableFoodType();
    int devices = 0;
    for (const EFoodType food : foods) {
        devices += _upgradeService.GetFoodMakerDeviceCount(food);
    }
    // Nine stations over four foods give 9 / 8 = 1 extra dish, rounded down. The lower bound of 1
    // prevents a division by zero when the menu is empty.
    const int extra = devices / (2 * std::max(static_cast<int>(foods.size()), 1));
    // A menu of one food with a change of -1 would give zero, so the result is held at one dish.
    return std::max(_foodService.AvailableFoodCount() + change + extra, 1);
}

void RestaurantService::OnCreateFood(IFood*) {
    _models.Current().SetTotalFoodCount(TotalFoodCount() + 1);
}

// Prices and times.

CurrencyCarrier RestaurantService::RawFoodPrice(EFoodType foodType) const {
    // Returns before the cache is touched, so no price is stored without a configuration to base
    // it on.
    if (!IsLevelLoaded()) {
        return CurrencyCarrier::Zero();
    }
    if (const auto cached = _incomes.find(foodType); cached != _incomes.end()) {
        return cached->second;
    }
    const FoodCreatorUpgradeData* maker = _upgradeService.GetFoodCreatorUpgradeData(foodType);
    // This zero is not cached, so the price is worked out properly once the upgrade data exists.
    if (!maker) {
        return CurrencyCarrier::Zero();
    }
    // Level 1 is the starting income, hence one step fewer than the level. Stars are then
    // compounded on top of the levelled price.
    const CurrencyCarrier levelled =
        Compound(maker->LastIncome(), Configuration().UpgradeIncomeMulti(), maker->UpgradeLevel() - 1);
    return _incomes[foodType] = Compound(levelled, STAR_INCOME_FACTOR, maker->StarCount());
}

CurrencyCarrier RestaurantService::GetFoodPrice(EFoodType foodType) const {
    const FoodMakerBaseData* maker = Configuration().GetFoodCreatorBaseData(foodType);
    // The bonus ends on reaching the limit: with a limit of 10, level 9 still has it and level 10
    // does not. It stays out of the cache, where a later upgrade would carry it past the limit.
    const bool isEarly = maker && _upgradeService.GetFoodMakerLevel(foodType) < maker->MaxLevelOfMoreIncome();
    const float earlyFactor = isEarly ? static_cast<float>(maker->MoreIncomeMulti()) : 1.0f;
    return RawFoodPrice(foodType) * (GetMultiplyFoodIncome(foodType) * earlyFactor);
}

float RestaurantService::GetMultiplyFoodIncome(EFoodType foodType) const {
    const float ownFactor = _models.Current().GetMultiplyFoodIncome(Configuration().GetFoodCreatorIndex(foodType));
    // The shared factor can only raise a price, since anything below 1 counts as 1. The food's own
    // factor has no such floor.
    return ownFactor * std::max(GetMultiplyAllFoodIncome(), 1.0f);
}

float RestaurantService::GetFoodMakerCreateTime(EFoodType foodType) const {
    const float baseTime = Configuration().BaseCookingTime(foodType);
    const float reduction = _models.Current().GetReduceCreateFoodTime(Configuration().GetFoodCreatorIndex(foodType));
    // The reduction is a fraction of the base time: 0.2 turns 10 seconds into 8.
    return baseTime - reduction * baseTime;
}

CurrencyCarrier RestaurantService::GetTotalIncome() const {
    CurrencyCarrier total;
    // Goes by station, not by food, so two registered stations of one food count twice.
    for (const IFoodMaker* maker : _foodService.FoodMakers()) {
        total += GetFoodPrice(maker->FoodType());
    }
    return total;
}

CurrencyCarrier RestaurantService::GetMaxIncome() const {
    CurrencyCarrier best;
    for (const IFoodMaker* maker : _foodService.FoodMakers()) {
        best = std::max(best, GetFoodPrice(maker->FoodType()));
    }
    return best;
}

CurrencyCarrier RestaurantService::RestaurantPersecIncome() const {
    EFoodType bestFood = EFoodType::None;
    CurrencyCarrier bestPrice;
    int totalDevices = 0;
    for (const FoodMakerBaseData& maker : Configuration().FoodCreatorBaseDatas()) {
        const int devices = _upgradeService.GetFoodMakerDeviceCount(maker.FoodType());
        totalDevices += devices;
        // Foods without a station do not compete. The choice goes by raw price, and a tie keeps
        // the food listed first; the multiplier and cooking time of the winner come in below. A
        // price of zero never wins, which leaves None and an income of zero.
        if (devices > 0 && RawFoodPrice(maker.FoodType()) > bestPrice) {
            bestFood = maker.FoodType();
            bestPrice = RawFoodPrice(bestFood);
        }
    }
    if (bestFood == EFoodType::None) {
        return CurrencyCarrier::Zero();
    }
    // As if every station cooked the best dish without a pause; the remote factor tempers that.
    return bestPrice * GetMultiplyFoodIncome(bestFood) * (1.0f / GetFoodMakerCreateTime(bestFood)) * totalDevices *
           _remoteService.GetFloatValue(RemoteConfigKey::PersecIncomeFactor);
}

void RestaurantService::ScaleCachedPrice(EFoodType foodType, float factor) {
    // A price that is not cached will be worked out from the save model, which then includes this step.
    if (const auto cached = _incomes.find(foodType); cached != _incomes.end()) {
        cached->second = cached->second * factor;
    }
}

void RestaurantService::OnDeviceUpgraded(EFoodType foodType, int) {
    // A cached price grows by the same factor that one more level adds in RawFoodPrice, so it need
    // not be worked out again.
    ScaleCachedPrice(foodType, Configuration().UpgradeIncomeMulti());
    // The upgrade may have lifted the lowest station to the level that renovation asks for.
    CheckRenovation();
}

// In the assignment below the right side is evaluated first, as C++17 guarantees. RawFoodPrice
// therefore looks up the cache before the subscript can insert an empty entry for it to find.
void RestaurantService::OnFoodCreatorStarChanged(EFoodType foodType, int, bool) {
    SetTotalStarsInLevel(TotalStarsInLevel() + 1);
    // The model does not hold the star yet, so a price cached by a later listener would miss it.
    _incomes[foodType] = RawFoodPrice(foodType) * STAR_INCOME_FACTOR;
    AskForRating();
}

void RestaurantService::AskForRating() {
    // Players in the first restaurant, index 0, are not asked.
    if (ActiveLevelIndex() > 0) {
        _rateUsService.ShowRateUs();
    }
}

// Renovation.

float RestaurantService::GetRestaurantProgress() const {
    int levels = 0;
    int maxLevels = 0;
    for (const FoodMakerBaseData& maker : Configuration().FoodCreatorBaseDatas()) {
        levels += _upgradeService.GetFoodMakerLevel(maker.FoodType());
        // Every food adds the same maximum, so they weigh equally: levels 50, 25 and 0 with a
        // maximum of 50 give 75 / 150 = 0.5. A level without foods reports 0.
        maxLevels += QuestMaxLevel();
    }
    return maxLevels > 0 ? static_cast<float>(levels) / static_cast<float>(maxLevels) : 0.0f;
}

RenovateConditions RestaurantService::CanRenovate() const {
    // Without this, the cost and the level would be judged against the empty configuration.
    if (!IsLevelLoaded()) {
        return {};
    }
    return {_currencyService.HaveCoin(QuestCurrencyAmount()),
            _upgradeService.MinimumFoodMakerLevel() >= QuestMaxLevel()};
}

void RestaurantService::OnCoinValueChanged(const CoinCurrency&) {
    CheckRenovation();
}

void RestaurantService::CheckRenovation() {
    // Coins change often, so the flag limits the sound to once per level visit. It is set only
    // when the conditions are met, which lets earlier checks fail without using it up.
    if (!_renovateEffectPlayed && CanRenovate().AreMet()) {
        _renovateEffectPlayed = true;
        _audioEffect.PlayEffect(AudioKey::RenovateComplete);
    }
}

void RestaurantService::GiveRenovateReward() {
    const int levelIndex = ActiveLevelIndex();
    const std::string paidKey = fmt::format("RenovateReward_{}", levelIndex);
    // The key carries the index of the restaurant just entered, while the reward belongs to the
    // one before it. The first restaurant has none before it and so pays nothing.
    if (levelIndex < 1 || _storage.GetValue(paidKey, false)) {
        return;
    }
    // Marked before anything is handed out, so a further call, even one made by a listener to the
    // gem event, finds the reward already paid.
    _storage.SetValue(paidKey, true);

    const LevelBaseData& finished = _levelService.GetLevelBaseData(levelIndex - 1);
    for (int chest = 0; chest < finished.RewardChestCount(); ++chest) {
        _chestService.AddChest(finished.RewardChestType());
    }
    // A level without gems adds nothing and starts no gem animation.
    if (finished.RewardGemCount() > 0) {
        _currencyService.AddGem(finished.RewardGemCount());
        BroadcastEvent<EEventType::AddGemAnimation>(_event, finished.RewardGemCount());
    }
}

} // namespace Pellory
