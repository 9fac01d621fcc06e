#pragma once

#include <vector>

#include "game/services/abstraction/i_food_giver.h"
#include "game/services/abstraction/i_food_receiver.h"

namespace Pellory {

/// The shelf between chefs and waiters. A dish on it is first ready, then picked for an order, then taken.
class IFoodTable : public IFoodGiver, public IFoodReceiver {
public:
    /// How busy the table is; chefs go to the least busy one.
    virtual int ChoosePoint() const = 0;
    /// The ready dishes in arrival order. `HaveFood` speaks of the picked ones.
    virtual const std::vector<IFood*>& Foods() const = 0;
    virtual bool PickUpFood(EFoodType foodType) = 0;
    virtual void SelectForDestination() = 0;

    bool HaveReadyFood() const { return !Foods().empty(); }
};

} // namespace Pellory
