/*
 * Staffs a restaurant's kitchen and places heroes on its employees. Configure reads the posts,
 * Initialization fetches the services, and Setup hires the first staff and then attaches the
 * heroes already active. From then until Close, events bring in more staff through Hire and more
 * heroes through OnHeroAsigned, while UpdateTask releases heroes that are no longer active. Hire
 * fills _employees, which ChooseEmployee searches, so hiring has to come before heroes are handed
 * out.
 */
#include "game/scene/level/kitchen_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/pool_extention.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/scene/level/floor_point.h"
#include "game/scene/npc/employee.h"
#include "game/scene/production/food_maker_group.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_leaderboard_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_npc_service.h"
#include "game/services/abstraction/i_restaurants_service.h"

namespace Pellory {

void KitchenManager::Configure(const JsonView& settings) {
    _foodMakerGroups = PartsIn<FoodMakerGroup>("");
    _waiterPosts.points = CreateFloorPoints(Object(), settings.Required("waiterPoints"));
    _waiterPosts.enterPoint = CreateFloorPoint(Object(), settings.Required("workerEnterPoint"));
    if (settings["uniform"]) {
        _uniform = settings.Get<Uniform>("uniform");
    }
    // Chef posts are optional, but settings that list them must give the entrance too. Without
    // them the list stays empty, and Hire stops at its log line before it reaches the null
    // enterPoint.
    if (settings["chefPoints"]) {
        _chefPosts.points = CreateFloorPoints(Object(), settings["chefPoints"]);
        _chefPosts.enterPoint = CreateFloorPoint(Object(), settings.Required("chefEnterPoint"));
    }
}

void KitchenManager::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_event, _festivalService, _gameplayService, _heroService, _leaderboardService,
                                  _npcService, _pool, _restaurantsService);
    _haveChef = serviceProvider.GetRequiredService<ILevelService>().CurrentLevelConfigurationData()->HaveChef();
    for (FoodMakerGroup* group : _foodMakerGroups) {
        group->Initialization(serviceProvider);
    }
}

void KitchenManager::Setup() {
    SetListening(true);
    for (FoodMakerGroup* group : _foodMakerGroups) {
        group->Setup();
    }
    Hire(_waiterPosts, _restaurantsService->WaiterCount(), EArrival::AtPost);
    if (_haveChef) {
        Hire(_chefPosts, _restaurantsService->ChefCount(), EArrival::AtPost);
    }
    BroadcastEvent<EEventType::OnResturantSetuped>(*_event);

    // Listening began only in this method, so heroes assigned earlier are replayed here with no
    // previous hero. This has to follow Hire: with no employees, ChooseEmployee gives null and the
    // hero gets no model.
    for (const std::string& hero : _heroService->ActiveHeros()) {
        if (!hero.empty() && _heroService->GetHeroState(hero).state == EHeroState::Active) {
            OnHeroAsigned(hero, {});
        }
    }
    _isSetupComplete = true;
}

void KitchenManager::SetListening(bool isListening) {
    SetEventListener<EEventType::OnWaiterAdded>(*_event, isListening, {this, &KitchenManager::OnWaiterAdded});
    SetEventListener<EEventType::OnChefAdded>(*_event, isListening, {this, &KitchenManager::OnChefAdded});
    SetEventListener<EEventType::OnHeroAsigned>(*_event, isListening, {this, &KitchenManager::OnHeroAsigned});
    SetEventListener<EEventType::OnRecieveFoodCoin>(*_event, isListening, {this, &KitchenManager::OnFoodCoinRecieved});
}

void KitchenManager::UpdateTask() {
    for (Employee* employee : _employees) {
        if (employee->IsHero() && !employee->IsHeroDetached() &&
            !_heroService->IsHeroActive(employee->AttachedHero())) {
            employee->DetachTheHeroDelay();
        }
    }
}

void KitchenManager::Close() {
    SetListening(false);
    for (FoodMakerGroup* group : _foodMakerGroups) {
        group->Close();
    }
    _employees.clear();
}

void KitchenManager::Hire(Posts& posts, int count, EArrival arrival) {
    // The kind of staff is told by the address of the argument, so posts must be one of the two
    // members and not a copy: a copy of the chef posts would hire waiters.
    const bool areChefs = &posts == &_chefPosts;
    for (int i = 0; i < count; ++i) {
        // Posts are filled in list order, and hiring stops at the first shortage. With 3 points, 2
        // of them taken, and a count of 2, one employee is hired and the next is logged as number
        // 4.
        if (posts.taken == posts.points.size()) {
            Log::Error("No post for {} number {}", areChefs ? "chef" : "waiter", posts.taken + 1);
            return;
        }
        // The cast is to a reference, so an NPC that is not an Employee throws std::bad_cast
        // instead of giving null.
        auto& employee = dynamic_cast<Employee&>(areChefs ? _npcService->GetNewChef() : _npcService->GetNewEmployee());
        // Has to read the post index before SetData's argument moves it on, so that an employee's
        // looks and post go by the same number.
        employee.Looks().Dress(posts.taken, _uniform);
        employee.SetData(*posts.points[posts.taken++]);
        // Where there are chefs, a waiter compares false with true and is left out; where there
        // are none, it compares false with false and is kept.
        if (areChefs == _haveChef) {
            _employees.push_back(&employee);
        }
        if (arrival == EArrival::WalkIn) {
            employee.Object().SetPosition(posts.enterPoint->Position());
            employee.MoveToInitPoint();
        }
    }
}

void KitchenManager::OnHeroAsigned(std::string_view selectedHero, std::string_view previousHero) {
    Employee* employee = ChooseEmployee(previousHero);
    SceneObject* model = employee ? _pool->GetGameObject(selectedHero) : nullptr;
    if (!model) {
        return;
    }
    // Owned by the model: the employee may hand it back after this kitchen is gone.
    const auto returnModel = [pool = _pool, model, name = std::string(selectedHero)] {
        // The name is captured as a string of its own, since the view passed in may not outlive
        // the call, and the pool is captured instead of the kitchen.
        PoolExtention::AddGameObjectEx(*pool, *model, name);
    };
    employee->SetAttachedHero(selectedHero, *model, {model, returnModel});
}

// Prefers the employee who carries the previous hero, then one who carries none, then the first in
// the list. If the first carries A and the second nobody, a previous hero A picks the first and a
// previous hero B the second. The result is null only when there are no employees.
Employee* KitchenManager::ChooseEmployee(std::string_view previousHero) const {
    // With no previous hero, both searches look for someone who carries none.
    for (const std::string_view carried : {previousHero, std::string_view()}) {
        if (const auto found = std::ranges::find(_employees, carried, &Employee::AttachedHero);
            found != _employees.end()) {
            return *found;
        }
    }
    return _employees.empty() ? nullptr : _employees.front();
}

void KitchenManager::OnFoodCoinRecieved(CurrencyCarrier addedValue) {
    if (_gameplayService->CurrentGameplayType() == EGamplayType::Festival) {
        _leaderboardService->SubmitScore(_festivalService->GetCupBasedOnCoins(addedValue), false);
    }
}

} // namespace Pellory
