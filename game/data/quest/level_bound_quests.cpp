/*
 * Handles quests whose targets depend on the food makers of the loaded festival restaurant.
 * LevelBoundQuest copies the food types from the level configuration after each festival load, and
 * the derived quests use that list to turn a food maker number into a type or to add up levels.
 * Upgrade and sale events then update the saved count and go through ReportProgress. Until a
 * festival restaurant has loaded, the list is empty and every number maps to None.
 */
#include "game/data/quest/level_bound_quests.h"

#include <algorithm>

#include "engine/base/text.h"
#include "game/data/common/event_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_upgrade_service.h"

namespace Pellory {

void LevelBoundQuest::Initialize(IServiceProvider& serviceProvider) {
    // The base call must come first: it fills the event pointer that EventSystem() dereferences
    // for the subscription below.
    QuestBaseClass::Initialize(serviceProvider);
    serviceProvider.SetProperties(_levelService, _gameplayService);
    // This subscription is made outside SetListening, so it does not depend on whether the quest
    // is currently counting. Titles need the food types as well.
    ListenToEvent<EEventType::OnLoadLevelDone>(EventSystem(), {this, &LevelBoundQuest::OnLoadLevelDone});
}

void LevelBoundQuest::OnLoadLevelDone() {
    const RetaurantConfiguration* configuration = _levelService->CurrentLevelConfigurationData();
    // Loading a level of another gameplay type, or one without a configuration, keeps the list
    // from the last festival restaurant.
    if (_gameplayService->CurrentGameplayType() != EGamplayType::Festival || !configuration) {
        return;
    }
    // Clearing first keeps a reload from appending the same food makers twice, which would shift
    // nothing at the front but inflate SumOfLevels.
    _foodTypes.clear();
    for (const auto& foodMaker : configuration->FoodCreatorBaseDatas()) {
        _foodTypes.push_back(foodMaker.FoodType());
    }
}

EFoodType LevelBoundQuest::FoodTypeOf(int foodmakerNumber) const {
    // Numbers start at 1 while the vector starts at 0. With three food types, 3 reads element 2,
    // while 0 and 4 give None instead of reading out of range.
    const bool exists = foodmakerNumber >= 1 && foodmakerNumber <= std::ssize(_foodTypes);
    return exists ? _foodTypes[foodmakerNumber - 1] : EFoodType::None;
}

std::string LevelBoundQuest::WithFoodName(std::string_view title, int foodmakerNumber) const {
    // Fills the food name into a title whose numeric placeholder Translate has already replaced,
    // since Translate handles one placeholder per call.
    return ReplaceAll(title, "{_foodType}",
                      LocalizeSystem().GetTermTranslation(LocalizeKey::FoodMakerName(FoodTypeOf(foodmakerNumber))));
}

std::string LevelUpAllFoodMakerQuest::Title() const {
    return Translate(LocalizeKey::LevelUpAllFoodMakerQuest, "{_maxLevel}", std::to_string(_maxLevel));
}

float LevelUpAllFoodMakerQuest::Progress() const {
    // SumOfLevels is 0 while no food types are known, and Percentage answers 0 for such a target.
    return Percentage(ItemProgressValue(), SumOfLevels());
}

void LevelUpAllFoodMakerQuest::Initialize(IServiceProvider& serviceProvider) {
    LevelBoundQuest::Initialize(serviceProvider);
    serviceProvider.SetProperties(_upgradeService);
}

void LevelUpAllFoodMakerQuest::Fields(Archive& archive) {
    LevelBoundQuest::Fields(archive);
    archive.Required("_maxLevel", _maxLevel);
}

void LevelUpAllFoodMakerQuest::SetListening(bool isListening) {
    SetEventListener<EEventType::OnDeviceUpgraded>(EventSystem(), isListening,
                                                   {this, &LevelUpAllFoodMakerQuest::OnDeviceUpgraded});
}

void LevelUpAllFoodMakerQuest::OnDeviceUpgraded(EFoodType, int) {
    int sum = 0;
    for (const EFoodType foodType : FoodTypes()) {
        // Each level is capped so that a surplus on one food maker cannot stand in for another.
        // With a maximum of 10, levels 14 and 4 count as 10 + 4 = 14 of 20, which is 70 percent.
        sum += std::min(_upgradeService->GetFoodMakerLevel(foodType), _maxLevel);
    }
    // The sum is rebuilt from current levels on every upgrade, so it replaces the saved count;
    // adding it would count earlier levels again.
    AssignItemProgress(sum);
    ReportProgress(sum >= SumOfLevels());
}

std::string LevelUpFoodMakerQuests::Title() const {
    return WithFoodName(Translate(LocalizeKey::LevelUpFoodMakerQuest, "{_maxLevel}", std::to_string(_maxLevel)),
                        _foodmakerNumber);
}

float LevelUpFoodMakerQuests::Progress() const {
    return Percentage(ItemProgressValue(), _maxLevel);
}

void LevelUpFoodMakerQuests::Fields(Archive& archive) {
    LevelBoundQuest::Fields(archive);
    archive.Required("_foodmakerNumber", _foodmakerNumber);
    archive.Required("_maxLevel", _maxLevel);
}

void LevelUpFoodMakerQuests::SetListening(bool isListening) {
    SetEventListener<EEventType::OnDeviceUpgraded>(EventSystem(), isListening,
                                                   {this, &LevelUpFoodMakerQuests::OnDeviceUpgraded});
}

void LevelUpFoodMakerQuests::OnDeviceUpgraded(EFoodType foodType, int previousLevel) {
    if (foodType == FoodTypeOf(_foodmakerNumber)) {
        // The event reports the level before the upgrade. A previous level of 4 is stored as 5,
        // which finishes a quest with a maximum of 5.
        AssignItemProgress(previousLevel + 1);
        ReportProgress(ItemProgressValue() >= _maxLevel);
    }
}

std::string SellProductQuest::Title() const {
    return WithFoodName(Translate(LocalizeKey::SellProductQuest, "{_productCount}", std::to_string(_productCount)),
                        _foodmakerNumber);
}

float SellProductQuest::Progress() const {
    return Percentage(ItemProgressValue(), _productCount);
}

void SellProductQuest::Fields(Archive& archive) {
    LevelBoundQuest::Fields(archive);
    archive.Required("_foodmakerNumber", _foodmakerNumber);
    archive.Required("_productCount", _productCount);
}

void SellProductQuest::SetListening(bool isListening) {
    SetEventListener<EEventType::OnSellFood>(EventSystem(), isListening, {this, &SellProductQuest::OnSellFood});
}

void SellProductQuest::OnSellFood(EFoodType foodType) {
    if (foodType == FoodTypeOf(_foodmakerNumber)) {
        AddItemProgress(1);
        ReportProgress(ItemProgressValue() >= _productCount);
    }
}

} // namespace Pellory
