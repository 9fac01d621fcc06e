/*
 * Takes figures from the pool, files each in one of three lists under the pool name it came from,
 * steps them on the update task and gives them back by that same name. Whatever Take records is
 * what PushBack later needs, so the two must stay in step. The level configuration has to arrive
 * before an employee is asked for, because it decides which pool serves the request.
 */
#include "game/services/restaurant/npc_service.h"

#include <algorithm>

#include "game/data/common/event_extension.h"
#include "game/data/common/pool_extention.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/data/keys/pool_key.h"
#include "game/services/abstraction/i_customer.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {
namespace {

// A reference cast has no null result: a figure that is not a Behaviour throws std::bad_cast.
Behaviour& AsBehaviour(INpc& npc) {
    return dynamic_cast<Behaviour&>(npc);
}

} // namespace

NpcService::NpcService(IEvent& eventSystem, IPool& pool, IUpdateTask& updateTask,
                       IRestaurantsService& restaurantsService)
    : _pool(pool), _restaurantsService(restaurantsService) {
    updateTask.RegisterUpdateTask({this, &NpcService::UpdateTask});
    ListenToEvent<EEventType::OnGetLevelConfiguration>(eventSystem, {this, &NpcService::OnGetLevelConfiguration});
    ListenToEvent<EEventType::OnLevelClose>(eventSystem, {this, &NpcService::OnLevelClose});
}

template <class Npc>
Npc& NpcService::Take(Figures& figures, std::string_view poolName) {
    Npc& npc = PoolExtention::Take<Npc>(_pool, poolName);
    figures.push_back({&npc, poolName});
    return npc;
}

// Where chefs cook, the ordinary employee only waits tables; elsewhere one worker figure fills the
// role. Chefs share this list, so they are stepped and returned with the others.
INpc& NpcService::GetNewEmployee() {
    return Take<INpc>(_employees, _haveChef ? PoolKey::WaiterPoolKey : PoolKey::WorkerPoolKey);
}

INpc& NpcService::GetNewChef() {
    return Take<INpc>(_employees, PoolKey::ChefPoolKey);
}

INpc& NpcService::CreateCustomer(CustomerPath& path, Vector2 startPosition) {
    ICustomer& customer = Take<ICustomer>(_activeCustomers, CUSTOMER_POOL_NAME);
    AsBehaviour(customer).Object().SetPosition(startPosition);
    customer.SetData(path);
    // AddOrderable also raises the saved customer total, so a customer who cannot order is neither
    // queued nor counted.
    if (customer.CanOrder()) {
        _restaurantsService.AddOrderable(customer);
    }
    return customer;
}

INpc& NpcService::CreateVehicle(Vector2 startPosition) {
    INpc& vehicle = Take<INpc>(_npcVehicles, VEHICLE_POOL_NAME);
    AsBehaviour(vehicle).Object().SetPosition(startPosition);
    return vehicle;
}

void NpcService::RemoveNpc(INpc* npc) {
    for (Figures* figures : {&_activeCustomers, &_employees, &_npcVehicles}) {
        if (const auto found = std::ranges::find(*figures, npc, &Figure::npc); found != figures->end()) {
            // Copied first, because erasing invalidates the iterator. A figure found in no list is
            // ignored.
            const Figure figure = *found;
            figures->erase(found);
            PushBack(figure);
            return;
        }
    }
}

void NpcService::PushBack(Figure figure) {
    PoolExtention::AddGameBehaviorEx(_pool, AsBehaviour(*figure.npc), figure.poolName);
}

void NpcService::UpdateTask() {
    for (const Figures* figures : {&_employees, &_activeCustomers, &_npcVehicles}) {
        // An index survives changes to the list during a step. If B of A, B, C removes itself at i
        // = 1, C moves to 1 and is stepped next.
        for (std::size_t i = 0; i < figures->size();) {
            INpc* npc = (*figures)[i].npc;
            npc->UpdateTask();
            // A figure at the end of its path has just left the list, and the next one has taken its place.
            if (i < figures->size() && (*figures)[i].npc == npc) {
                ++i;
            }
        }
    }
}

void NpcService::OnGetLevelConfiguration(const RetaurantConfiguration& configuration, int) {
    _haveChef = configuration.HaveChef();
}

void NpcService::OnLevelClose() {
    for (Figures* figures : {&_employees, &_activeCustomers, &_npcVehicles}) {
        // The list is emptied before anything goes back, so a RemoveNpc call made meanwhile finds
        // nothing to return twice.
        for (const Figure& figure : std::exchange(*figures, {})) {
            PushBack(figure);
        }
    }
}

} // namespace Pellory
