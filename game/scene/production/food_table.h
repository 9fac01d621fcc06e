/*
 * Declares the table that passes dishes on in two stages, ready and picked up, with one list for
 * each. Dishes are held by plain pointer and are not deleted here, so they must stay alive while
 * they are in a list.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_food_table.h"

namespace Pellory {

/// The shelf on which chefs leave dishes for the waiters.
class FoodTable final : public Behaviour, public IFoodTable {
public:
    void Initialize();

    SceneObject* ReceivePoint() const override { return _recivePoint; }
    bool ReceiveTheFood(IFood& food, const OrderPtr& order) override;

    int ChoosePoint() const override;
    void SelectForDestination() override { ++_destinationPoint; }
    // Ready dishes only; one that was picked up is no longer among them.
    const std::vector<IFood*>& Foods() const override { return _readyFoods; }
    bool PickUpFood(EFoodType foodType) override;

    SceneObject* GivePosition() const override { return _givePosition; }
    SceneObject* GameObject() override { return &Object(); }
    // Looks at picked-up dishes only, so a ready dish does not count until PickUpFood has moved
    // it.
    bool HaveFood() const override { return !_pickedUpFoods.empty(); }
    IFood* GetFood(EFoodType foodType) override;

private:
    void Configure(const JsonView& settings) override;

    SceneObject* _recivePoint = nullptr;
    SceneObject* _givePosition = nullptr;
    SceneObject* _foodpoint = nullptr;
    std::vector<IFood*> _readyFoods;
    /// Matched to an order, and waiting for their waiter.
    std::vector<IFood*> _pickedUpFoods;
    int _destinationPoint = 0;
};

} // namespace Pellory
