/*
 * Leads an employee through one delivery: walk to the giver, cook or pick up, add the hero's
 * effects, walk to the receiver and hand over. The mover's callbacks start most steps, but the
 * wait at a station is polled in UpdateTask. MoveToFoodGiver stores the errand in fields that the
 * later steps read, so it has to run first.
 */
#include "game/scene/npc/transport_the_food.h"

#include <algorithm>

#include "game/data/common/event_extension.h"
#include "game/scene/npc/employee.h"
#include "game/scene/npc/npc_mover.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_food.h"
#include "game/services/abstraction/i_food_maker.h"
#include "game/services/abstraction/i_food_table.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

void TransportTheFood::Initialization(IServiceProvider& serviceProvider, NpcMover& mover, const Employee& employee,
                                      SceneObject& foodRoot) {
    serviceProvider.SetProperties(_boosterService, _event, _heroService, _restaurantsService);
    _mover = &mover;
    _employee = &employee;
    _foodRoot = &foodRoot;
}

void TransportTheFood::MoveToFoodGiver(IFoodGiver& giver, IFoodReceiver* receiver, OrderPtr order,
                                       Action<> onFoodTransported) {
    _currentFoodGiver = &giver;
    _foodReceiver = receiver;
    _order = std::move(order);
    _onFoodTransported = std::move(onFoodTransported);
    _isWaitingFood = false;
    _mover->SetTarget(giver.GivePosition(), {this, &TransportTheFood::OnReachedGiver});
}

void TransportTheFood::OnReachedGiver() {
    // A giver whose object is also a food maker has to cook first. Others are asked for the dish
    // at once.
    if (auto* station = _currentFoodGiver->GameObject()->GetBehaviour<IFoodMaker>()) {
        // Speed is turned into a time factor: a hero's 1.25 gives 0.8, so a dish of 10 seconds
        // takes 8.
        station->StartMakingFood(1.0f / _heroService->GetHeroProductSpeedFactor(_employee->AttachedHero()));
        _isWaitingFood = true;
    } else {
        TakeFood();
    }
}

void TransportTheFood::UpdateTask() {
    if (_isWaitingFood && _currentFoodGiver->HaveFood()) {
        _isWaitingFood = false;
        TakeFood();
    }
}

void TransportTheFood::TakeFood() {
    IFood* food = _currentFoodGiver->GetFood(_order->FoodType());
    // With no dish to carry, the errand ends here, and the callback still runs so that the caller
    // is not left waiting.
    if (!food) {
        std::exchange(_onFoodTransported, {})();
        return;
    }
    SetFood(*food);
    // The table is chosen only now, with the dish in hand, not when the errand began.
    if (!_foodReceiver) {
        _foodReceiver = _restaurantsService->GetSolitudeTable();
    }
    if (_foodReceiver) {
        _mover->SetTarget(_foodReceiver->ReceivePoint(), {this, &TransportTheFood::OnReachedReceiver});
    }
}

// Runs at each pick-up, so a dish that is picked up twice gathers the effects of both carriers.
void TransportTheFood::SetFood(IFood& food) {
    _currentFood = &food;
    food.SetParent(_foodRoot);
    const std::string& hero = _employee->AttachedHero();
    // Capped before it becomes an int: 130 gives 100, and 12.7 gives 12.
    const float tipChance = std::min(_heroService->GetHeroTipChanceFactor(hero), 100.0f);
    food.AddHeroEffects(static_cast<int>(tipChance), _heroService->GetHeroTipAmountFactor(hero),
                        _heroService->GetHeroIncomeFactor(hero));
    if (_employee->IsHero()) {
        food.ActivateHeroEffect();
    }
    if (_boosterService->GetProfitMultiBooster()) {
        food.ActivateCoinEffect();
    }
}

void TransportTheFood::OnReachedReceiver() {
    // Read now because Reset lets go of the order, and the event still needs the type.
    const EFoodType foodType = _order->FoodType();
    if (_foodReceiver->ReceiveTheFood(*_currentFood, _order)) {
        // Copied because Reset clears the field. It is called last, so that an errand it starts is
        // not wiped by Reset.
        const Action<> onFoodTransported = _onFoodTransported;
        Reset();
        BroadcastEvent<EEventType::OnCustomerOrderGeted>(*_event, foodType);
        onFoodTransported();
    }
}

void TransportTheFood::Reset() {
    _currentFoodGiver = nullptr;
    _foodReceiver = nullptr;
    _currentFood = nullptr;
    _order.reset();
    _onFoodTransported = nullptr;
    _isWaitingFood = false;
}

} // namespace Pellory
