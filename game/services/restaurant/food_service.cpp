/*
 * Keeps the running level's food makers, the dishes in play and a score per food by which the next
 * food is chosen. Makers register themselves, GetMinimumFoodPoint picks the food with the lowest
 * score, and dishes are taken from a pool and returned to it. The configuration pointer is set by
 * one event and dropped when the level closes, so prices and sprites have fallbacks for the time
 * without it. Closing the level also empties the lists and scores.
 */
#include "game/services/restaurant/food_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/data/common/enumerable_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/pool_extention.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/pool_key.h"
#include "game/services/abstraction/i_food.h"
#include "game/services/abstraction/i_food_maker.h"
#include "game/services/common/compound.h"

namespace Pellory {
namespace {

// Keeps the order of registration, which decides between foods with equal scores.
void AddOnce(std::vector<EFoodType>& foods, EFoodType food) {
    if (!IEnumarableExtension::Contains(foods, food)) {
        foods.push_back(food);
    }
}

/// A record without sprites for a food that is not made here.
const FoodMakerBaseData& MakerData(const RetaurantConfiguration* configuration, EFoodType food) {
    // Static, because callers return references to strings inside the record.
    static const FoodMakerBaseData none;
    const FoodMakerBaseData* maker = configuration ? configuration->GetFoodCreatorBaseData(food) : nullptr;
    return maker ? *maker : none;
}

} // namespace

FoodService::FoodService(IEvent& event, IPool& pool) : _event(event), _pool(pool) {
    ListenToEvent<EEventType::OnLevelClose>(_event, {this, &FoodService::OnLevelClose});
    ListenToEvent<EEventType::OnGetLevelConfiguration>(_event, {this, &FoodService::OnGetLevelConfiguration});
}

// With foods at 3 and 5, a new one starts at 3. The very first starts at 0, and a second maker of
// a known food leaves its score alone.
void FoodService::RegisterFoodMaker(IFoodMaker& foodMaker) {
    // A new food starts level with the others; from zero it would take every order for a long while.
    _foodChoosePoint.try_emplace(foodMaker.FoodType(), PointOf(GetMinimumFoodPoint()));
    _foodMakers.push_back(&foodMaker);
    AddOnce(_availableFoodType, foodMaker.FoodType());
}

// Does not make the food eligible for choosing: GetMinimumFoodPoint looks at _availableFoodType
// alone.
void FoodService::RegisterFoodMakerExist(IFoodMaker& foodMaker) {
    AddOnce(_allAvailableFoodType, foodMaker.FoodType());
}

void FoodService::AddFoodPoint(EFoodType foodType, float point) {
    // A food without a score yet starts from 0 here.
    _foodChoosePoint[foodType] += point;
}

EFoodType FoodService::GetMinimumFoodPoint() const {
    const auto lowest =
        std::ranges::min_element(_availableFoodType, {}, [this](EFoodType food) { return PointOf(food); });
    return lowest == _availableFoodType.end() ? EFoodType::None : *lowest;
}

void FoodService::CustomerReceivedFood(EFoodType foodType) {
    // A lower score brings the food nearer to being picked: from 3 it drops to 2.
    AddFoodPoint(foodType, -1.0f);
}

CurrencyCarrier FoodService::GetFoodMakerUnlockPrice(EFoodType foodType) const {
    const int position = _restaurantConfiguration ? _restaurantConfiguration->GetFoodCreatorIndex(foodType) : 0;
    // Covers both the food at index 0 and a missing configuration, so the pointer is valid below.
    if (position == 0) {
        return CurrencyCarrier::Zero();
    }
    const auto power = static_cast<float>(_restaurantConfiguration->UnlockPower());
    return Compound({1.0, 0}, power, position) * _restaurantConfiguration->UnlockBase();
}

const std::string& FoodService::GetFoodSprite(EFoodType foodType) const {
    return MakerData(_restaurantConfiguration, foodType).FoodSprite();
}

const std::string& FoodService::GetFoodMakerSprite(EFoodType foodType) const {
    return MakerData(_restaurantConfiguration, foodType).FoodMakerSprite();
}

IFoodMaker* FoodService::GetFreeFoodMaker(EFoodType foodType) const {
    // The first free maker in order of registration wins; null means that none of this type is
    // free.
    const auto found = std::ranges::find_if(_foodMakers, [foodType](const IFoodMaker* maker) {
        return maker->FoodType() == foodType && maker->IsFreeToUse();
    });
    return found == _foodMakers.end() ? nullptr : *found;
}

IFood& FoodService::CreateFood(EFoodType foodType) {
    IFood* food = nullptr;
    try {
        food = &PoolExtention::Take<IFood>(_pool, PoolKey::DefaultFoodKey);
    } catch (const std::exception& error) {
        Log::Error("Error in CreateFood {},  Error: {}", EnumName(foodType), error.what());
        // The caller still gets the exception, and the failed dish is neither tracked nor
        // announced.
        throw;
    }
    // Setup precedes the broadcast, so listeners receive a dish that already has its type.
    food->Setup(foodType);
    _foodTable.emplace_back(food);
    BroadcastEvent<EEventType::OnCreateFood>(_event, food);
    return *food;
}

void FoodService::RemoveFood(IFood& food) {
    // A dish that went back twice would later be handed to two carriers at once.
    if (std::erase(_foodTable, &food) > 0) {
        // A tracked dish must also be a Behaviour, or the cast throws std::bad_cast.
        PoolExtention::AddGameBehaviorEx(_pool, dynamic_cast<Behaviour&>(food), PoolKey::DefaultFoodKey);
    }
}

void FoodService::OnGetLevelConfiguration(const RetaurantConfiguration& configuration, int) {
    // Only the address is kept, so the configuration must live until the level closes or another
    // replaces it.
    _restaurantConfiguration = &configuration;
}

void FoodService::OnLevelClose() {
    _restaurantConfiguration = nullptr;
    _availableFoodType.clear();
    _allAvailableFoodType.clear();
    _foodMakers.clear();
    _foodChoosePoint.clear();
    // The table is emptied first, so a RemoveFood call made during the loop finds nothing and
    // cannot return a dish twice.
    for (const Handle<IFood>& food : std::exchange(_foodTable, {})) {
        // A handle is empty if its dish was destroyed in the meantime.
        if (food) {
            PoolExtention::AddGameBehaviorEx(_pool, dynamic_cast<Behaviour&>(*food), PoolKey::DefaultFoodKey);
        }
    }
}

float FoodService::PointOf(EFoodType foodType) const {
    // Looking up with find keeps the query from adding an entry, which would make try_emplace skip
    // the starting score.
    const auto found = _foodChoosePoint.find(foodType);
    return found == _foodChoosePoint.end() ? 0.0f : found->second;
}

} // namespace Pellory
