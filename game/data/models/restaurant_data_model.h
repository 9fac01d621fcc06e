/*
 * Holds the head counts, factors, reductions and totals of the current restaurant in one State
 * value, whose defaults mean that no upgrade has been applied. Every setter goes through Change(),
 * which raises the changed mark before it hands out the state, so a write cannot miss the mark.
 * Getters for plain numbers read the state directly and leave the mark alone. A reset replaces the
 * State as a whole.
 */
#pragma once

#include <vector>

#include "game/data/models/per_mode_data_model.h"

namespace Pellory {

/// What the upgrade items have done to the current restaurant, and its running totals.
class RestaurantDataModel final : public PerModeDataModel {
public:
    int CustomerCount() const { return _state.customerCount; }
    int WaiterCount() const { return _state.waiterCount; }
    int ChefCount() const { return _state.chefCount; }
    float MultiepledAllFoodIncome() const { return _state.multipliedAllFoodIncome; }
    float CustomerSpeed() const { return _state.customerSpeed; }
    float WaiterSpeed() const { return _state.waiterSpeed; }
    float ChefSpeed() const { return _state.chefSpeed; }
    /// In seconds.
    float ReducedOrderTime() const { return _state.reducedOrderTime; }
    int TotalCostumerCount() const { return _state.totalCostumerCount; }
    int TotalFoodCount() const { return _state.totalFoodCount; }
    int TotalStarsInLevel() const { return _state.totalStarsInLevel; }

    // The three totals are replaced, not added to, so the caller passes the new total.
    void SetTotalCostumerCount(int count) { Change().totalCostumerCount = count; }
    void SetTotalFoodCount(int count) { Change().totalFoodCount = count; }
    void SetTotalStarsInLevel(int stars) { Change().totalStarsInLevel = stars; }
    void AddCustomer(int count) { Change().customerCount += count; }
    void AddWaiter(int count) { Change().waiterCount += count; }
    void AddChef(int count) { Change().chefCount += count; }
    // The factors compound: 2 and then 1.5 make 3.
    void MultiplyAllFoodIncome(float value) { Change().multipliedAllFoodIncome *= value; }
    void MultiplyCustomerSpeed(float value) { Change().customerSpeed *= value; }
    void MultiplyWaiterSpeed(float value) { Change().waiterSpeed *= value; }
    void MultiplyChefSpeed(float value) { Change().chefSpeed *= value; }
    // Seconds add up over the calls: 0.5 twice makes 1.
    void ReduceOrderTime(float value) { Change().reducedOrderTime += value; }

    // `foodIndex` is the maker's position in the restaurant; the lists grow to hold it.
    void MultiplyFoodIncome(int foodIndex, float value);
    /// `value` is a fraction of the base cooking time.
    void ReduceCreateFoodTime(int foodIndex, float value);
    // These two are not const, because asking for a food beyond the end of its list adds entries
    // and marks the model changed.
    float GetMultiplyFoodIncome(int foodIndex);
    float GetReduceCreateFoodTime(int foodIndex);

    void ClearData() override { Initialization(); }

    // New fields of State are reset here without further code. The file name lives in the base
    // class and is kept.
    void Initialization() override { Change() = {}; }
    void Fields(Archive& archive) override;

private:
    static constexpr std::size_t INITIAL_FOODS = 8;

    // Factors start at 1, reductions and totals at 0, and there is one of each kind of person.
    struct State {
        int customerCount = 1;
        int waiterCount = 1;
        int chefCount = 1;
        float multipliedAllFoodIncome = 1.0f;
        // The parentheses matter: with braces this would be a list of two elements, 8 and 1.
        std::vector<float> multiplyFoodIncome = std::vector<float>(INITIAL_FOODS, 1.0f);
        float customerSpeed = 1.0f;
        float waiterSpeed = 1.0f;
        float chefSpeed = 1.0f;
        float reducedOrderTime = 0.0f;
        std::vector<float> reduceCreateFoodTime = std::vector<float>(INITIAL_FOODS, 0.0f);
        int totalCostumerCount = 0;
        int totalFoodCount = 0;
        int totalStarsInLevel = 0;
    };

    // Only for writing, since each call counts as a change even if the value stays the same.
    State& Change() {
        SetAsChange();
        return _state;
    }
    float& Entry(std::vector<float>& list, int foodIndex, float neutral);

    State _state;
};

} // namespace Pellory
