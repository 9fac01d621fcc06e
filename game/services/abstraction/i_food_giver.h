#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

class IFood;

/// A place an employee takes a dish from: a station or a table.
class IFoodGiver {
public:
    virtual ~IFoodGiver() = default;

    virtual SceneObject* GivePosition() const = 0;
    /// A dish is waiting for the employee who was sent for it.
    virtual bool HaveFood() const = 0;
    virtual SceneObject* GameObject() = 0;
    virtual IFood* GetFood(EFoodType foodType) = 0;
};

} // namespace Pellory
