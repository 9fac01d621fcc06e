/*
 * Declares the timed spawner, whose settings and paths are read once and whose timer then decides
 * when the next vehicle leaves.
 */
#pragma once

#include <vector>

#include "framework/core/injection/i_service_provider.h"
#include "game/pellory.h"
#include "game/scene/environment/npc_vehicle.h"

namespace Pellory {

class ILevelService;
class INpcService;

/// Sends a vehicle down one of its paths every now and then.
class NpcVehicleManager final : public Behaviour {
public:
    void Initialization(IServiceProvider& serviceProvider);
    void UpdateTask();

private:
    void Configure(const JsonView& settings) override;
    void StartInterval();

    VehicleTypes _vehicleType = VehicleTypes::Car;
    // Found by Configure; this class never deletes them.
    std::vector<CustomerPath*> _carPath;
    float _minCreateTime = 10.0f;
    float _maxCreateTime = 20.0f;

    ILevelService* _levelService = nullptr;
    INpcService* _npcService = nullptr;

    // The timer must exceed this, not just reach it: with a wait of 12, a timer at exactly 12
    // spawns nothing yet.
    float _creationTime = 0.0f;
    float _timer = 0.0f;
};

} // namespace Pellory
