/*
 * Lets customers into the dining room on a timer. Initialization readies the tables and registers
 * them with the restaurants service. After that, whenever the interval has passed, UpdateTask asks
 * SelectPath for a path and has a customer created on it. SelectPath reserves the path it picks,
 * and Customer::Leave later calls SetFree on it.
 */
#include "game/scene/level/salon_manager.h"

#include <algorithm>

#include "game/data/config/retaurant_configuration.h"
#include "game/scene/level/tip_manager.h"
#include "game/scene/npc/customer_path.h"
#include "game/scene/production/food_table.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_npc_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

void SalonManager::Configure(const JsonView& settings) {
    _customerPath = PartsIn<CustomerPath>("paths");
    _exitPath = OptionalPart<CustomerPath>("exitPath");
    _foodHolders = Object().GetBehavioursInChildren<FoodTable>();
    _tipManager = Part<TipManager>();
    _createTime = settings.Get<float>("createTime");
}

void SalonManager::Initialization(IServiceProvider& serviceProvider) {
    _tipManager->Initialization(serviceProvider);
    serviceProvider.SetProperties(_npcService, _restaurantsService);
    _haveCrowd = serviceProvider.GetRequiredService<ILevelService>().CurrentLevelConfigurationData()->HaveCrowd();
    for (FoodTable* table : _foodHolders) {
        table->Initialize();
        _restaurantsService->RegisterFoodHolder(*table);
    }
}

void SalonManager::UpdateTask() {
    _timer += DeltaTime();
    if (_timer <= _createTime) {
        return;
    }
    // Reset even when no path is free, so the next try waits a full interval. With a createTime of
    // 2 and steps of 0.5, the check passes at 2.5 and the extra 0.5 is dropped.
    _timer = 0.0f;
    if (CustomerPath* path = SelectPath()) {
        _npcService->CreateCustomer(*path, path->CustomerCreatorPoint().Position());
    }
}

CustomerPath* SalonManager::SelectPath() {
    // With 6 paths and a customer count of 4, only the first 4 are tried; a count above 6 is held
    // to 6.
    const int inUse = std::min(static_cast<int>(_customerPath.size()), _restaurantsService->CustomerCount());
    for (int i = 0; i < inUse; ++i) {
        if (CustomerPath* path = _customerPath[i]; !path->IsReserved()) {
            path->SetReserved();
            return path;
        }
    }
    // The exit path is handed out without being reserved, so several customers can be on it at
    // once. Without a crowd or an exit path the result is null, and nobody is created.
    return _haveCrowd ? _exitPath : nullptr;
}

} // namespace Pellory
