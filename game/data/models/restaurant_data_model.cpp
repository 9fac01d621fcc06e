#include "game/data/models/restaurant_data_model.h"

#include "engine/base/json.h"

namespace Pellory {

void RestaurantDataModel::MultiplyFoodIncome(int foodIndex, float value) {
    Entry(Change().multiplyFoodIncome, foodIndex, 1.0f) *= value;
}

void RestaurantDataModel::ReduceCreateFoodTime(int foodIndex, float value) {
    Entry(Change().reduceCreateFoodTime, foodIndex, 0.0f) += value;
}

float RestaurantDataModel::GetMultiplyFoodIncome(int foodIndex) {
    return Entry(_state.multiplyFoodIncome, foodIndex, 1.0f);
}

float RestaurantDataModel::GetReduceCreateFoodTime(int foodIndex) {
    return Entry(_state.reduceCreateFoodTime, foodIndex, 0.0f);
}

void RestaurantDataModel::Fields(Archive& archive) {
    archive("_customerCount", _state.customerCount);
    archive("_waiterCount", _state.waiterCount);
    archive("_chefCount", _state.chefCount);
    archive("_multipliedAllFoodIncome", _state.multipliedAllFoodIncome);
    archive("_multiplyFoodIncome", _state.multiplyFoodIncome);
    archive("_customerSpeed", _state.customerSpeed);
    archive("_waiterSpeed", _state.waiterSpeed);
    archive("_chefSpeed", _state.chefSpeed);
    archive("_reducedOrderTime", _state.reducedOrderTime);
    archive("_reduceCreateFoodTime", _state.reduceCreateFoodTime);
    archive("_totalCostumerCount", _state.totalCostumerCount);
    archive("_totalFoodCount", _state.totalFoodCount);
    archive("_totalStarsInLevel", _state.totalStarsInLevel);
}

float& RestaurantDataModel::Entry(std::vector<float>& list, int foodIndex, float neutral) {
    const auto index = static_cast<std::size_t>(std::max(foodIndex, 0));
    if (index >= list.size()) {
        list.resize(index + 1, neutral);
        SetAsChange();
    }
    return list[index];
}

} // namespace Pellory
