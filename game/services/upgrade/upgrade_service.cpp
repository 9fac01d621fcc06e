/*
 * Keeps the upgrades of the loaded restaurant: one-off items from a list, and food makers that
 * rise in level, earn stars and gain devices. OnGetLevelConfiguration stores the restaurant's
 * configuration, OnLoadLevelDone then loads the items and fits the saved model to it, and
 * OnLevelClose drops both the configuration and the items. Purchases live in the current mode's
 * model, while the item list and the price cache are rebuilt for each restaurant. UpgradeFoodMaker
 * is the main path: it moves the price on, checks for a star, writes the model and tells listeners
 * and analytics.
 */
#include "game/services/upgrade/upgrade_service.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/festival/festival_upgrade_data.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/upgrade/upgrade_data_items.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/common/compound.h"

namespace Pellory {
namespace {

using StringExtension::ToCachNumberString;

/// Unlike unlock prices, these grow in step with the position: base, power x base, 2 x power x base.
CurrencyCarrier StartingAmount(int base, int power, int position) {
    const CurrencyCarrier one(1.0, 0);
    // With base 10 and power 3, positions 0, 1 and 2 give 10, 30 and 60. Position 0 needs its own
    // case because the product would be 0 there. Power times position is worked out in 64 bits, so
    // it cannot overflow an int.
    return position == 0 ? one * base : one * static_cast<float>(std::int64_t{power} * position) * base;
}

} // namespace

UpgradeService::UpgradeService(IStorage& storage, IContentDatabase& contentDatabase, IEvent& eventSystem,
                               IDecorationService& decorationService, IAnalytic& analytic,
                               IGameplayService& gameplayService, IVariableDatabase& variableDatabase,
                               ILevelService& levelService, IEconomyService& economyService)
    : _storage(storage),
      _contentDatabase(contentDatabase),
      _event(eventSystem),
      _decorationService(decorationService),
      _analytic(analytic),
      _gameplayService(gameplayService),
      _variableDatabase(variableDatabase),
      _levelService(levelService),
      _economyService(economyService),
      _models(storage, eventSystem, gameplayService, UPGRADE_DATA_FILE_NAME, FESTIVAL_UPGRADE_DATA_FILE_NAME) {
    // Nothing is loaded here. The work waits for these events, and the configuration has to arrive
    // before the load is reported done.
    ListenToEvent<EEventType::OnLoadLevelDone>(_event, {this, &UpgradeService::OnLoadLevelDone});
    ListenToEvent<EEventType::OnGetLevelConfiguration>(_event, {this, &UpgradeService::OnGetLevelConfiguration});
    ListenToEvent<EEventType::OnLevelClose>(_event, {this, &UpgradeService::OnLevelClose});
}

void UpgradeService::OnGetLevelConfiguration(const RetaurantConfiguration& configuration, int levelIndex) {
    // Kept by address, so the configuration must stay alive until OnLevelClose clears the pointer.
    _restaurantConfiguration = &configuration;
    _levelIndex = levelIndex + 1;
}

void UpgradeService::OnLoadLevelDone() {
    if (!_restaurantConfiguration) {
        return;
    }
    // Prices are cached by food alone, so one left from another restaurant would be returned for
    // the same food here.
    _upgradePrices.clear();
    const std::string& name = _restaurantConfiguration->UpgradeCollectionName();
    const bool hasItems = LoadItems(name);

    UpgradeDataModel& model = _models.Current();
    // A different name means the model was saved for another list, so it starts afresh. An empty
    // name identifies no list and is not accepted as a match.
    if (name.empty() || model.UpgradeCollectionName() != name) {
        const auto makerCount = static_cast<int>(_restaurantConfiguration->FoodCreatorBaseDatas().size());
        model.Initialization(ItemCount(), makerCount, name);
    }
    // The restaurant may have changed since it was saved. A list that failed to load must not wipe the purchases.
    if (hasItems) {
        model.SetItemCount(ItemCount());
    }
    // Runs after a possible Initialization, so a fresh model gets its makers from the
    // configuration too.
    FitFoodMakers(model);
}

void UpgradeService::OnLevelClose() {
    _restaurantConfiguration = nullptr;
    _upgradeDataCollection.clear();
}

bool UpgradeService::LoadItems(std::string_view collectionName) {
    // Cleared before the lookup, so a failed load leaves an empty list and not the previous
    // restaurant's items.
    _upgradeDataCollection.clear();
    const auto list = [this](const auto& items) {
        for (const auto& item : items) {
            // The content object keeps the items and the list just points at them.
            _upgradeDataCollection.push_back(item.get());
        }
        // A list that exists but has no items still counts as loaded.
        return true;
    };
    if (_gameplayService.CurrentGameplayType() == EGamplayType::Festival) {
        if (auto* generator = _contentDatabase.GetContent<FestivalUpgradeData>(collectionName)) {
            // Festival items are generated on each load, so this has to come before they are read.
            generator->GenerateUpgradeItems(_variableDatabase, _levelService, _economyService, {});
            return list(generator->UpgradeDataItems());
        }
    } else if (const auto* collection = _contentDatabase.GetContent<UpgradeDataCollection>(collectionName)) {
        return list(collection->Items());
    }
    Log::Error("The upgrade list \"{}\" is missing or wrong", collectionName);
    return false;
}

void UpgradeService::FitFoodMakers(UpgradeDataModel& model) const {
    const RetaurantConfiguration& config = *_restaurantConfiguration;
    // The record of a food that is no longer sold, or a second one, could never reach the level that renovating asks
    // for.
    for (std::size_t i = model.Records().size(); i-- > 0;) {
        // Copied by value, because the record it is read from may be gone after RemoveDevice.
        const EFoodType food = model.Records()[i].FoodType();
        if (!config.GetFoodCreatorBaseData(food) || model.FoodCreatorLevelData(food) != &model.Records()[i]) {
            model.RemoveDevice(food);
        }
    }
    for (const FoodMakerBaseData& maker : config.FoodCreatorBaseDatas()) {
        const int position = config.GetFoodCreatorIndex(maker.FoodType());
        // The maker's position sets both its income and its first price. With UpgradeBase 5 and
        // UpgradePower 4, position 2 starts at 4 x 2 x 5 = 40.
        model.FitDevice({maker.FoodType(), StartingAmount(config.IncomeBase(), config.IncomePower(), position),
                         StartingAmount(config.UpgradeBase(), config.UpgradePower(), position)},
                        config.MaxLevel(), config.StarCount());
    }
}

// Upgrade items.

std::vector<IndexedUpgradeItem> UpgradeService::GetUpgradeDataItems() const {
    std::vector<IndexedUpgradeItem> unbought;
    for (int index = 0; index < ItemCount(); ++index) {
        if (!IsItemUpgraded(index)) {
            // The index in the full list travels with the item, because ApplyUpgrade expects that
            // one. With item 0 bought, the first entry here carries index 1.
            unbought.push_back({_upgradeDataCollection[static_cast<std::size_t>(index)], index});
        }
    }
    return unbought;
}

void UpgradeService::ApplyUpgrade(int index) {
    // The range is tested first, so the model is not asked about an index outside the list.
    if (index < 0 || index >= ItemCount() || IsItemUpgraded(index)) {
        Log::Error("The upgrade item {} is not for sale", index);
        return;
    }
    // Recorded before the effect runs, so whatever the item sets off already sees it as bought.
    _models.Current().SetAsUpgraded(index);
    _upgradeDataCollection[static_cast<std::size_t>(index)]->ApplyUpgrade();
}

const IUpgradeDataItem* UpgradeService::GetLastUpgradeItem() const {
    // Gives the first unbought item in list order, or null when all are bought or the list is
    // empty.
    const int index = FirstUnboughtIndex();
    return index < ItemCount() ? _upgradeDataCollection[static_cast<std::size_t>(index)] : nullptr;
}

int UpgradeService::GetAvailableUpgradesCount() const {
    int count = 0;
    for (int index = 0; index < ItemCount(); ++index) {
        count += IsItemUpgraded(index) ? 0 : 1;
    }
    return count;
}

int UpgradeService::FirstUnboughtIndex() const {
    int index = 0;
    while (index < ItemCount() && IsItemUpgraded(index)) {
        ++index;
    }
    return index;
}

// Food makers.

const FoodCreatorUpgradeData* UpgradeService::GetFoodCreatorUpgradeData(EFoodType foodType) const {
    return _models.Current().FoodCreatorLevelData(foodType);
}

int UpgradeService::GetFoodMakerLevel(EFoodType foodType) const {
    const FoodCreatorUpgradeData* maker = GetFoodCreatorUpgradeData(foodType);
    // A food without a record reads as level 1, so the level alone does not tell whether the maker
    // exists.
    return maker ? maker->UpgradeLevel() : 1;
}

int UpgradeService::GetFoodMakerStars(EFoodType foodType) const {
    const FoodCreatorUpgradeData* maker = GetFoodCreatorUpgradeData(foodType);
    return maker ? maker->StarCount() : 0;
}

int UpgradeService::GetFoodMakerDeviceCount(EFoodType foodType) const {
    const FoodCreatorUpgradeData* maker = GetFoodCreatorUpgradeData(foodType);
    return maker ? maker->DeviceCount() : 0;
}

void UpgradeService::UnlockDevice(EFoodType foodType) {
    // Adds a device and leaves the star count as it is.
    _models.Current().UpgradeFoodMaker(foodType, GetFoodMakerStars(foodType), true);

    const std::string unlockedKey = fmt::format("{}_{}_PublisherLevelStart", _levelIndex, EnumName(foodType));
    if (_storage.GetValue(unlockedKey, 0) == 0) {
        _storage.SetValue(unlockedKey, 1);
    }
}

bool UpgradeService::UpgradeFoodMaker(EFoodType foodType) {
    const int level = GetFoodMakerLevel(foodType);
    // The record is checked apart from the level, which is 1 even without one. Between levels the
    // maximum is 0, so this also returns before the configuration is used.
    if (!GetFoodCreatorUpgradeData(foodType) || level >= FoodCreatorMaxLevel()) {
        return false;
    }
    AnalyticExtension::QuestDoneEvent(_analytic, ToCachNumberString(level + 1), EnumName(foodType),
                                      ToCachNumberString(_levelIndex), _levelIndex, nullptr);
    // Must come before the model changes. On a cache miss CurrentPrice works from the stored
    // level, and after the rise that would already be the next price, multiplied once too often. A
    // price of 100 with a multiplier of 1.5 becomes 150.
    _upgradePrices[foodType] = CurrentPrice(foodType) * _restaurantConfiguration->UpgradePriceMulti();

    const int stars = GetFoodMakerStars(foodType);
    const StarData* step = StarStep(stars);
    // The star count doubles as the index of the next step. With that step at level 25, a maker at
    // 24 earns the star, since 24 + 1 >= 25.
    const bool earnsStar = step && level + 1 >= step->Level();
    const bool addsDevice = earnsStar && step->AddDevice();
    if (earnsStar) {
        // Sent before the model is written and with the old star count, so a listener that asks
        // the service now still gets the state before the upgrade.
        BroadcastEvent<EEventType::OnFoodCreatorStarChanged>(_event, foodType, stars, addsDevice);
    }
    _models.Current().UpgradeFoodMaker(foodType, earnsStar ? stars + 1 : stars, addsDevice);
    // The model holds the new level by now, while the event carries the one just left.
    BroadcastEvent<EEventType::OnDeviceUpgraded>(_event, foodType, level);

    ReportNextQuest(foodType);
    return earnsStar;
}

void UpgradeService::ReportNextQuest(EFoodType foodType) const {
    const std::string levelId = ToCachNumberString(_levelIndex);
    // Reads the level after the upgrade, so a maker that has just reached the maximum starts no
    // new quest.
    if (const int level = GetFoodMakerLevel(foodType); level != FoodCreatorMaxLevel()) {
        AnalyticExtension::StartQuestEvent(_analytic, ToCachNumberString(level + 1), EnumName(foodType), levelId,
                                           _levelIndex);
    }
    // Makers at the maximum cannot be upgraded again, so this is met by the upgrade that brings
    // the last one there.
    if (MinimumFoodMakerLevel() >= FoodCreatorMaxLevel()) {
        AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::LVL_QUEST_DONE, "lvl", levelId);
    }
}

// Stars.

int UpgradeService::GetMaxStar() const {
    return _restaurantConfiguration ? _restaurantConfiguration->StarCount() : 0;
}

int UpgradeService::FoodCreatorMaxLevel() const {
    return _restaurantConfiguration ? _restaurantConfiguration->MaxLevel() : 0;
}

const StarData* UpgradeService::StarStep(int index) const {
    return index >= 0 && index < GetMaxStar() ? &_restaurantConfiguration->StartData()[static_cast<std::size_t>(index)]
                                              : nullptr;
}

int UpgradeService::CurrentMaxLevel(EFoodType foodType) const {
    const StarData* next = StarStep(GetFoodMakerStars(foodType));
    // Zero means that no star is left to earn, which LevelFillPercent relies on.
    return next ? next->Level() : 0;
}

float UpgradeService::LevelFillPercent(EFoodType foodType) const {
    const StarData* previous = StarStep(GetFoodMakerStars(foodType) - 1);
    const int from = previous ? previous->Level() : 0;
    const int to = CurrentMaxLevel(foodType);
    // With one star, steps at levels 10 and 25 and a maker at 16, this is (16 - 10) / (25 - 10) =
    // 0.4. Before the first star the span starts at 0. With no next step the upper end is 0, so
    // the result is full and nothing is divided.
    return to > from ? Clamp01(static_cast<float>(GetFoodMakerLevel(foodType) - from) / static_cast<float>(to - from))
                     : 1.0f;
}

// Prices.

CurrencyCarrier UpgradeService::GetFoodMakerUpgradePrice(EFoodType foodType) const {
    return Discounted(CurrentPrice(foodType));
}

CurrencyCarrier UpgradeService::GetFoodMakerUpgradePriceForNextLevel(EFoodType foodType) const {
    // Bypasses the cache, which holds the price of the current level.
    return Discounted(PriceAtLevel(foodType, GetFoodMakerLevel(foodType) + 1));
}

CurrencyCarrier UpgradeService::PriceAtLevel(EFoodType foodType, int level) const {
    const FoodCreatorUpgradeData* maker = GetFoodCreatorUpgradeData(foodType);
    if (!maker || !_restaurantConfiguration) {
        return CurrencyCarrier::Zero();
    }
    // Level 1 passes 0 steps, so the price stored with the maker is the one for leaving level 1.
    return Compound(maker->LastUpgradePrice(), _restaurantConfiguration->UpgradePriceMulti(), level - 1);
}

CurrencyCarrier UpgradeService::CurrentPrice(EFoodType foodType) const {
    if (const auto cached = _upgradePrices.find(foodType); cached != _upgradePrices.end()) {
        return cached->second;
    }
    return _upgradePrices[foodType] = PriceAtLevel(foodType, GetFoodMakerLevel(foodType));
}

CurrencyCarrier UpgradeService::Discounted(CurrencyCarrier price) const {
    // A factor of 1.25 turns 100 into 80. The cache keeps the full price, so a changed factor
    // shows at the next call.
    return price * (1.0f / _decorationService.UpgradeCostFactor());
}

} // namespace Pellory
