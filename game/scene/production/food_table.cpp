/*
 * Keeps finished dishes between their arrival and their collection. ReceiveTheFood puts a dish in
 * the ready list, PickUpFood moves one of the wanted type to the picked-up list, and GetFood
 * removes it from there and returns it. A dish therefore has to be picked up before it can be
 * fetched.
 */
#include "game/scene/production/food_table.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/scene/level/floor_point.h"
#include "game/services/abstraction/i_food.h"

namespace Pellory {
namespace {

constexpr std::size_t USUAL_MOST_DISHES = 16;

// Removes the earliest added dish of the type, so equal dishes leave in the order they came.
// Returns null if there is none.
IFood* TakeFirst(std::vector<IFood*>& foods, EFoodType foodType) {
    const auto found = std::ranges::find(foods, foodType, &IFood::FoodType);
    if (found == foods.end()) {
        return nullptr;
    }
    IFood* food = *found;
    foods.erase(found);
    return food;
}

} // namespace

void FoodTable::Configure(const JsonView& settings) {
    _recivePoint = CreateFloorPoint(Object(), settings.Required("receivePoint"));
    _givePosition = CreateFloorPoint(Object(), settings.Required("givePoint"));
    _foodpoint = Part("foodPoint");
}

void FoodTable::Initialize() {
    _readyFoods.reserve(USUAL_MOST_DISHES);
    _pickedUpFoods.reserve(USUAL_MOST_DISHES);
}

bool FoodTable::ReceiveTheFood(IFood& food, const OrderPtr&) {
    _readyFoods.push_back(&food);
    food.SetParent(_foodpoint);
    return true;
}

// Picking up only moves a dish between the lists: 2 ready, 1 picked up and _destinationPoint 3
// give 6 before and after.
int FoodTable::ChoosePoint() const {
    return static_cast<int>(_readyFoods.size() + _pickedUpFoods.size()) + _destinationPoint;
}

bool FoodTable::PickUpFood(EFoodType foodType) {
    IFood* food = TakeFirst(_readyFoods, foodType);
    if (food) {
        _pickedUpFoods.push_back(food);
    }
    return food != nullptr;
}

IFood* FoodTable::GetFood(EFoodType foodType) {
    IFood* food = TakeFirst(_pickedUpFoods, foodType);
    if (!food) {
        Log::Error("Bug In Here {}", EnumName(foodType));
    }
    return food;
}

} // namespace Pellory
