/*
 * Spawns vehicles at random intervals along randomly picked paths. UpdateTask adds up frame time
 * and, once it passes the drawn wait, draws a new wait and sends out a vehicle from the chosen
 * path's creator point. Initialization has to run before the first update, because it fills in the
 * services and draws the first wait.
 */
#include "game/scene/environment/npc_vehicle_manager.h"

#include "engine/scene/engine.h"
#include "game/data/common/enumerable_extension.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/scene/npc/customer_path.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_npc_service.h"

namespace Pellory {

void NpcVehicleManager::Configure(const JsonView& settings) {
    settings.Read("vehicleType", _vehicleType);
    settings.Read("minCreateTime", _minCreateTime);
    settings.Read("maxCreateTime", _maxCreateTime);
    _carPath = PartsIn<CustomerPath>("");
}

void NpcVehicleManager::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_levelService, _npcService);
    StartInterval();
}

void NpcVehicleManager::UpdateTask() {
    _timer += DeltaTime();
    if (_timer <= _creationTime) {
        return;
    }
    // Restarted before a path is picked, so a pick that yields no path costs a whole wait instead
    // of being retried every frame.
    StartInterval();
    if (CustomerPath* path = IEnumarableExtension::GetRandomItem(_carPath, GetEngine().Rng())) {
        auto& vehicle = dynamic_cast<NpcVehicle&>(_npcService->CreateVehicle(path->CustomerCreatorPoint().Position()));
        vehicle.SetData(*path, _vehicleType, {_npcService, &INpcService::RemoveNpc},
                        _levelService->CurrentLevelConfigurationData()->CustomerBaseSpeed());
    }
}

void NpcVehicleManager::StartInterval() {
    _creationTime = GetEngine().Rng().Range(_minCreateTime, _maxCreateTime);
    _timer = 0.0f;
}

} // namespace Pellory
