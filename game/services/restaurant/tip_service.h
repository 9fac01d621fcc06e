/*
 * Declares a tip service that couples a growing chance with the tips lying in the restaurant.
 * Rolling and laying can be called apart or together through the combined check, which lays a tip
 * when the roll succeeds. Points are registered by id, and that id ties together the point, its
 * tip and the report of its collection.
 */
#pragma once

#include <map>

#include "engine/scene/engine.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/pool/i_pool.h"
#include "framework/core/task/i_task_runner.h"
#include "game/services/abstraction/i_tip.h"
#include "game/services/abstraction/i_tip_service.h"

namespace Pellory {

class IDecorationService;
class ILevelService;
class IRestaurantsService;

/// Rolls for tips with a chance that builds up from customer to customer, and keeps those that lie on the floor.
class TipService final : public ITipService, public Trackable {
public:
    using Dependencies =
        Needs<IPool&, ILevelService&, IRestaurantsService&, IEvent&, IDecorationService&, ITaskRunner&, Engine&>;

    TipService(IPool& pool, ILevelService& levelService, IRestaurantsService& restaurantService, IEvent& eventSystem,
               IDecorationService& powerUpService, ITaskRunner& taskRunner, Engine& engine);

    void CreateTip(int pathId, float activeTipAmountFactor) override;
    // More than a question: a roll changes the stored chance, so asking twice for one customer
    // counts as two rolls.
    bool CanCreateTip(int totalCustomerCount, float passiveTipChance, float activeTipChance) override;
    void CheckAndCreateTip(int pathId, int totalCustomerCount, float activeTipChance,
                           float activeTipAmountFactor) override;
    // Registering an id again replaces its point. A tip already lying there stays where it was
    // laid.
    void RegisterTipPoint(int id, SceneObject* point) override { _tipsPositions[id] = point; }

private:
    /// Null when there is no such tip point.
    ITip* TipAt(int id);
    void OnTipConsumed(int id);
    void ShowCoinBurst(Vector2 position);
    void PushBack(ITip& tip);
    void OnLevelClose();

    IPool& _pool;
    ILevelService& _levelService;
    IRestaurantsService& _restaurantService;
    IDecorationService& _powerUpService;
    ITaskRunner& _taskRunner;
    Random& _random;
    // At most one tip for each point id. The pointers are borrowed from the pool and must leave
    // this map when the tip goes back.
    std::map<int, ITip*> _tips;
    // Handles and not plain pointers, so that a point whose object is gone can be recognised.
    std::map<int, Handle<SceneObject>> _tipsPositions;
    // In percent, and reset to zero by a won roll and by the close of the level.
    float _lastChance = 0.0f;
};

} // namespace Pellory
