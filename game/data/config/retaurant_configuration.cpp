/*
 * Finds food makers by food type, derives figures from their place in the list, and lets a remote
 * JSON text overwrite the economy. The index in `_foodCreatorBaseDatas` feeds the cooking time, so
 * reordering that list changes the game's balance. `SetRemoteData` works on top of the economy
 * that `Fields` has read, so it has to come after it.
 */
#include "game/data/config/retaurant_configuration.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Pellory {

const FoodMakerBaseData* RetaurantConfiguration::GetFoodCreatorBaseData(EFoodType foodType) const {
    const auto found = std::ranges::find(_foodCreatorBaseDatas, foodType, &FoodMakerBaseData::FoodType);
    return found == _foodCreatorBaseDatas.end() ? nullptr : &*found;
}

int RetaurantConfiguration::GetFoodCreatorIndex(EFoodType foodType) const {
    const FoodMakerBaseData* maker = GetFoodCreatorBaseData(foodType);
    // The pointer leads into the vector's own contiguous storage, so subtracting the start of that
    // storage gives the index.
    return maker ? static_cast<int>(maker - _foodCreatorBaseDatas.data()) : 0;
}

std::string_view RetaurantConfiguration::GetCategory(EFoodType foodType) const {
    const FoodMakerBaseData* maker = GetFoodCreatorBaseData(foodType);
    // The view points into the maker's own string, so it must not outlive this configuration or a
    // reload of its makers.
    return maker ? maker->Category() : std::string_view();
}

float RetaurantConfiguration::BaseCookingTime(EFoodType foodType) const {
    // With an offset of 1 and a base of 1, the maker at index 2 takes 1 + 1 x 3 = 4 seconds. A
    // food that is not made here is timed like the one at index 0.
    return TimeOffset() + TimeBase() * static_cast<float>(GetFoodCreatorIndex(foodType) + 1);
}

void RetaurantConfiguration::SetRemoteData(std::string_view jsonData) {
    if (jsonData.empty()) {
        return;
    }
    try {
        // Reading into a copy keeps the current economy whole if the text fails halfway. Starting
        // from the current values lets fields that the text does not name stay as they are.
        RetaurantBaseConfig changed = _baseConfig;
        FromJson(jsonData, changed, _remoteJsonName);
        _baseConfig = changed;
    } catch (const DataError& error) {
        Log::Error("Ignoring a remote economy: {}", error.what());
    }
}

bool RetaurantConfiguration::HasReminder(EReminderType reminderType) const {
    // Each reminder clears its bits from those still wanted, so several entries can satisfy one
    // request together. Asking for 6 with reminders 2 and 4 goes from 6 to 4 to 0 and succeeds;
    // with 2 alone, 4 remains. A request of 0 succeeds even with no reminders.
    int missing = static_cast<int>(reminderType);
    for (const EReminderType reminder : _reminders) {
        missing &= ~static_cast<int>(reminder);
    }
    return missing == 0;
}

void RetaurantConfiguration::Fields(Archive& archive) {
    archive("_remoteJsonName", _remoteJsonName);
    archive("_haveChef", _haveChef);
    archive("_npcScaleFactor", _npcScaleFactor);
    archive("_restaurantName", _restaurantName);
    archive("_upgradeCollectionName", _upgradeCollectionName);
    archive("_haveCrowd", _haveCrowd);
    archive("_musicName", _musicName);
    archive("_cameraInitialYPosition", _cameraInitialYPosition);
    archive("_cameraScaleOffestMobile", _cameraScaleOffestMobile);
    archive("_cameraScaleOffestTablet", _cameraScaleOffestTablet);
    archive("_firstTutorialName", _firstTutorialName);
    archive("_hasDecoration", _hasDecoration);
    archive("_hasTip", _hasTip);
    archive("_forceSunglassesForCustomers", _forceSunglassesForCustomers);
    archive("_reminders", _reminders);
    archive("_foodCreatorBaseDatas", _foodCreatorBaseDatas);
    archive("_starData", _starData);
    archive("_baseConfig", _baseConfig);
}

} // namespace Pellory
