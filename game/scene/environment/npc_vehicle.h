#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/pool/i_initializable.h"
#include "framework/core/pool/i_poolable.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_npc.h"

namespace Pellory {

class CustomerPath;
class NpcMover;

ORVANE_ENUM(VehicleTypes, Car, Bicycle, Scooter);

/// A car, a bicycle or a scooter that passes by once.
class NpcVehicle final : public Behaviour, public INpc, public IInitializable, public IPoolable {
public:
    static constexpr std::string_view POOL_NAME = "NpcVehicle";

    void Initialize(IServiceProvider& serviceProvider) override;
    std::string_view PoolName() const override { return POOL_NAME; }
    void OnPopOut() override;
    void OnPushBack() override;

    /// `onDeactivated` is called at the end of the path.
    void SetData(CustomerPath& path, VehicleTypes vehicleType, Action<INpc*> onDeactivated, float baseSpeed);
    void UpdateTask() override;
    void SetSpeed();
    void Remove() { _onDeactivated(this); }

private:
    void Configure(const JsonView& settings) override;
    void SelectNextTarget();

    NpcMover* _carMover = nullptr;
    /// By vehicle type.
    std::vector<SceneObject*> _carTypesObjects;
    Handle<CustomerPath> _path;
    std::size_t _wayIndex = 0;
    float _baseSpeed = 0.0f;
    Action<INpc*> _onDeactivated;
};

} // namespace Pellory
