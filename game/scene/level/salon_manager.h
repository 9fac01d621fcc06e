#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/pellory.h"

namespace Pellory {

class CustomerPath;
class FoodTable;
class INpcService;
class IRestaurantsService;
class TipManager;

/// The dining room: lets customers in at a steady pace, as long as there is a place for them.
class SalonManager final : public Behaviour {
public:
    void Initialization(IServiceProvider& serviceProvider);
    void UpdateTask();

    /// In the order they come into use.
    const std::vector<CustomerPath*>& CustomerPaths() const { return _customerPath; }
    const CustomerPath* ExitPath() const { return _exitPath; }
    const std::vector<FoodTable*>& FoodTables() const { return _foodHolders; }

private:
    void Configure(const JsonView& settings) override;
    CustomerPath* SelectPath();

    std::vector<CustomerPath*> _customerPath;
    CustomerPath* _exitPath = nullptr;
    std::vector<FoodTable*> _foodHolders;
    TipManager* _tipManager = nullptr;
    float _createTime = 0.0f;

    INpcService* _npcService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;

    bool _haveCrowd = false;
    float _timer = 0.0f;
};

} // namespace Pellory
