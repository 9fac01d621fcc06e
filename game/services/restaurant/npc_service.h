/*
 * Declares the owner of the level's figure lists, which hands out figures by reference and takes
 * them back by pointer. The pool supplies the objects; the lists here only note which are out and
 * where they belong.
 */
#pragma once

#include <string_view>
#include <vector>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/pool/i_pool.h"
#include "framework/core/task/i_update_task.h"
#include "game/services/abstraction/i_npc_service.h"

namespace Pellory {

class IRestaurantsService;
class RetaurantConfiguration;

/// Keeps the figures of the loaded level and steps them: employees first, then customers, then vehicles.
class NpcService final : public INpcService, public Trackable {
public:
    static constexpr std::string_view CUSTOMER_POOL_NAME = "Customer";
    static constexpr std::string_view VEHICLE_POOL_NAME = "NpcVehicle";

    using Dependencies = Needs<IEvent&, IPool&, IUpdateTask&, IRestaurantsService&>;

    NpcService(IEvent& eventSystem, IPool& pool, IUpdateTask& updateTask, IRestaurantsService& restaurantsService);

    INpc& GetNewEmployee() override;
    INpc& GetNewChef() override;
    INpc& CreateCustomer(CustomerPath& path, Vector2 startPosition) override;
    INpc& CreateVehicle(Vector2 startPosition) override;
    void RemoveNpc(INpc* npc) override;

private:
    // Ties a figure to the pool it must return to. The name is a view, so it has to refer to text
    // that outlives the entry, such as a constant.
    struct Figure {
        INpc* npc;
        std::string_view poolName;
    };
    using Figures = std::vector<Figure>;

    // Defined in the source file, so it can be instantiated only there.
    template <class Npc>
    Npc& Take(Figures& figures, std::string_view poolName);
    void PushBack(Figure figure);
    void UpdateTask();
    void OnGetLevelConfiguration(const RetaurantConfiguration& configuration, int levelIndex);
    void OnLevelClose();

    IPool& _pool;
    IRestaurantsService& _restaurantsService;
    Figures _employees;
    Figures _activeCustomers;
    Figures _npcVehicles;
    // Set by each level configuration and kept when the level closes.
    bool _haveChef = false;
};

} // namespace Pellory
