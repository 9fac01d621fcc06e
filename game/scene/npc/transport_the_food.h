#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "game/pellory.h"
#include "game/services/abstraction/order.h"

namespace Pellory {

class Employee;
class IBoosterService;
class IFood;
class IFoodGiver;
class IFoodReceiver;
class IHeroService;
class IRestaurantsService;
class NpcMover;

/// The part of an employee that cooks or fetches a dish and delivers it.
class TransportTheFood final : public Trackable {
public:
    void Initialization(IServiceProvider& serviceProvider, NpcMover& mover, const Employee& employee,
                        SceneObject& foodRoot);

    /// Without a receiver the dish goes to the least busy table.
    void MoveToFoodGiver(IFoodGiver& giver, IFoodReceiver* receiver, OrderPtr order, Action<> onFoodTransported);
    void UpdateTask();
    /// Forgets the errand; a dish in hand is the food service's to take back.
    void Reset();

private:
    void OnReachedGiver();
    void TakeFood();
    void SetFood(IFood& food);
    void OnReachedReceiver();

    NpcMover* _mover = nullptr;
    const Employee* _employee = nullptr;
    SceneObject* _foodRoot = nullptr;
    IBoosterService* _boosterService = nullptr;
    IEvent* _event = nullptr;
    IHeroService* _heroService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;

    IFoodGiver* _currentFoodGiver = nullptr;
    IFoodReceiver* _foodReceiver = nullptr;
    IFood* _currentFood = nullptr;
    OrderPtr _order;
    Action<> _onFoodTransported;
    bool _isWaitingFood = false;
};

} // namespace Pellory
