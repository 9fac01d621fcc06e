#pragma once

#include <span>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/pellory.h"
#include "game/services/abstraction/order.h"

namespace Orvane {
class Animation;
class SpriteRenderer;
class WorldText;
} // namespace Orvane

namespace Pellory {

class IFoodService;

/// The bubble that shows what a customer is still waiting for.
class CustomerView final : public Behaviour {
public:
    void Initialization(IFoodService& foodService) { _foodService = &foodService; }
    /// Shakes unless the order is new.
    void SetItemsInUI(std::span<const OrderPtr> orders, bool isNew);

private:
    struct Slot {
        SceneObject* root;
        SpriteRenderer* dish;
        WorldText* countLabel;
    };

    void Configure(const JsonView& settings) override;

    IFoodService* _foodService = nullptr;
    SpriteRenderer* _orderBackground = nullptr;
    Animation* _animation = nullptr;
    std::vector<Slot> _slots;
};

} // namespace Pellory
