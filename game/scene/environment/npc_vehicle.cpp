/*
 * Drives a pooled vehicle along a path, one point after another. SetData starts a trip: it sets
 * the speed, picks the first target and shows the look for the type. The mover calls
 * SelectNextTarget back for each further point, and after the last one Remove reports to the owner
 * through _onDeactivated.
 */
#include "game/scene/environment/npc_vehicle.h"

#include "game/scene/abstraction/i_environment_object_randomizer.h"
#include "game/scene/npc/customer_path.h"
#include "game/scene/npc/npc_mover.h"
#include "game/scene/npc/way_finders.h"

namespace Pellory {
namespace {

constexpr float VEHICLE_SPEED = 2.5f;

} // namespace

void NpcVehicle::Configure(const JsonView&) {
    _carMover = Part<NpcMover>();
    for (const VehicleTypes type : EnumValues<VehicleTypes>()) {
        Part<IEnvironmentObjectRandomizer>(EnumName(type))->DisableAll();
        // Added in enum order, because SetData uses the type's value as the index.
        _carTypesObjects.push_back(Part(EnumName(type)));
    }
}

void NpcVehicle::Initialize(IServiceProvider&) {
    _carMover->Initialization(std::make_unique<TargetCollector>());
}

void NpcVehicle::OnPopOut() {
    // Hides the look of the last trip, which would otherwise show beside the new one.
    for (SceneObject* look : _carTypesObjects) {
        look->SetActive(false);
    }
}

void NpcVehicle::OnPushBack() {
    _carMover->OnPushBackToPool();
}

void NpcVehicle::SetData(CustomerPath& path, VehicleTypes vehicleType, Action<INpc*> onDeactivated, float baseSpeed) {
    _path = &path;
    _onDeactivated = std::move(onDeactivated);
    _wayIndex = 0;
    _baseSpeed = baseSpeed;
    SetSpeed();
    SelectNextTarget();
    if (const auto index = static_cast<std::size_t>(vehicleType); index < _carTypesObjects.size()) {
        _carTypesObjects[index]->SetActive(true);
        _carTypesObjects[index]->GetBehaviour<IEnvironmentObjectRandomizer>()->Randomize();
    }
}

void NpcVehicle::UpdateTask() {
    _carMover->NpcUpdate();
}

void NpcVehicle::SetSpeed() {
    _carMover->SetSpeed(_baseSpeed * VEHICLE_SPEED);
}

void NpcVehicle::SelectNextTarget() {
    if (_wayIndex < _path->Path().size()) {
        // On a path of three points, calls with the index at 0, 1 and 2 set targets, and the
        // fourth finds 3 and ends the trip.
        _carMover->SetTarget(_path->Path()[_wayIndex++], {this, &NpcVehicle::SelectNextTarget});
    } else {
        Remove();
    }
}

} // namespace Pellory
