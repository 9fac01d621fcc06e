/*
 * Applies the upgrade effects that belong to single foods and maps the whole state to its save.
 * The lists for single foods have no fixed length: reads and writes go through Entry, which fills
 * up to the index asked for with a value that has no effect. Fields passes a range along with the
 * plain numbers and checks the two lists itself after reading.
 */
#include "game/data/models/restaurant_data_model.h"

#include "engine/base/json.h"
#include "game/data/common/saved_number.h"

namespace Pellory {
namespace {

// What no list of upgrades can add up to.
constexpr int MAX_HEADS = 100;
constexpr float MAX_INCOME_FACTOR = 1e18f;
constexpr float MIN_SPEED_FACTOR = 0.5f;
constexpr float MAX_SPEED_FACTOR = 100.0f;
constexpr float MAX_SAVED_SECONDS = 3600.0f;
// Kept below 1 because a reduction of 1 would leave no cooking time at all; 0.999 leaves a
// thousandth of it.
constexpr float MAX_TIME_REDUCTION = 0.999f;

} // namespace

void RestaurantDataModel::MultiplyFoodIncome(int foodIndex, float value) {
    // Factors compound: 2 and then 3 on a new entry give 1 * 2 * 3 = 6.
    Entry(Change().multiplyFoodIncome, foodIndex, 1.0f) *= value;
}

void RestaurantDataModel::ReduceCreateFoodTime(int foodIndex, float value) {
    // Reductions add up instead: 0.1 and then 0.2 give 0.3.
    Entry(Change().reduceCreateFoodTime, foodIndex, 0.0f) += value;
}

float RestaurantDataModel::GetMultiplyFoodIncome(int foodIndex) {
    return Entry(_state.multiplyFoodIncome, foodIndex, 1.0f);
}

float RestaurantDataModel::GetReduceCreateFoodTime(int foodIndex) {
    return Entry(_state.reduceCreateFoodTime, foodIndex, 0.0f);
}

void RestaurantDataModel::Fields(Archive& archive) {
    SavedNumber::Field(archive, "_customerCount", _state.customerCount, 1, MAX_HEADS);
    SavedNumber::Field(archive, "_waiterCount", _state.waiterCount, 1, MAX_HEADS);
    SavedNumber::Field(archive, "_chefCount", _state.chefCount, 1, MAX_HEADS);
    SavedNumber::Field(archive, "_multipliedAllFoodIncome", _state.multipliedAllFoodIncome, 0.0f, MAX_INCOME_FACTOR);
    archive("_multiplyFoodIncome", _state.multiplyFoodIncome);
    SavedNumber::Field(archive, "_customerSpeed", _state.customerSpeed, MIN_SPEED_FACTOR, MAX_SPEED_FACTOR);
    SavedNumber::Field(archive, "_waiterSpeed", _state.waiterSpeed, MIN_SPEED_FACTOR, MAX_SPEED_FACTOR);
    SavedNumber::Field(archive, "_chefSpeed", _state.chefSpeed, MIN_SPEED_FACTOR, MAX_SPEED_FACTOR);
    SavedNumber::Field(archive, "_reducedOrderTime", _state.reducedOrderTime, 0.0f, MAX_SAVED_SECONDS);
    archive("_reduceCreateFoodTime", _state.reduceCreateFoodTime);
    SavedNumber::Count(archive, "_totalCostumerCount", _state.totalCostumerCount);
    SavedNumber::Count(archive, "_totalFoodCount", _state.totalFoodCount);
    SavedNumber::Count(archive, "_totalStarsInLevel", _state.totalStarsInLevel);
    if (!archive.IsReading()) {
        return;
    }
    // The lists are archived whole, without a range, so each element is checked here, and only
    // when the values came from a save.
    for (float& factor : _state.multiplyFoodIncome) {
        SavedNumber::KeepWithin("_multiplyFoodIncome", factor, 1.0f, MAX_INCOME_FACTOR);
    }
    for (float& reduction : _state.reduceCreateFoodTime) {
        SavedNumber::KeepWithin("_reduceCreateFoodTime", reduction, 0.0f, MAX_TIME_REDUCTION);
    }
}

float& RestaurantDataModel::Entry(std::vector<float>& list, int foodIndex, float neutral) {
    // A negative index is treated as 0.
    const auto index = static_cast<std::size_t>(std::max(foodIndex, 0));
    if (index >= list.size()) {
        // Index 10 in a list of 8 makes it 11 long, with entries 8 to 10 neutral. Growing can move
        // the elements, so a reference from an earlier call on the same list must not be kept.
        list.resize(index + 1, neutral);
        SetAsChange();
    }
    return list[index];
}

} // namespace Pellory
