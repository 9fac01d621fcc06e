/*
 * Declares a kitchen that RestaurantManager drives by hand: Initialization comes first, then
 * Setup, then UpdateTask on each step, and Close at the end. Waiters and chefs share one Posts
 * type and one Hire, and differ in the posts passed in. Employees, stations and services are held
 * as plain pointers, which this class does not delete.
 */
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "framework/core/injection/i_service_provider.h"
#include "framework/core/pool/i_pool.h"
#include "game/data/common/currency_carrier.h"
#include "game/pellory.h"
#include "game/scene/npc/wardrobe.h"

namespace Pellory {

class Employee;
class FoodMakerGroup;
class IFestivalService;
class IGameplayService;
class IHeroService;
class ILeaderboardService;
class INpc;
class INpcService;
class IRestaurantsService;

/// A restaurant's stations and staff, and the heroes at work among them.
class KitchenManager final : public Behaviour {
public:
    /// Where one kind of employee comes in and stands.
    struct Posts {
        std::vector<SceneObject*> points;
        SceneObject* enterPoint = nullptr;
        // Both the number of posts filled and the index of the next free one; Hire stops before it
        // can pass points.size().
        std::size_t taken = 0;
    };

    void Initialization(IServiceProvider& serviceProvider);
    /// Starts play.
    void Setup();
    void UpdateTask();
    void Close();

    bool IsSetup() const { return _isSetupComplete; }
    const std::vector<FoodMakerGroup*>& FoodMakerGroups() const { return _foodMakerGroups; }
    const Posts& WaiterPosts() const { return _waiterPosts; }
    const Posts& ChefPosts() const { return _chefPosts; }

private:
    // AtPost is for the staff present when play starts, WalkIn for those added by events, who
    // begin at enterPoint and walk to their post.
    enum class EArrival { AtPost, WalkIn };

    void Configure(const JsonView& settings) override;
    void SetListening(bool isListening);
    void OnWaiterAdded(int count) { Hire(_waiterPosts, count, EArrival::WalkIn); }
    void OnChefAdded(int count) { Hire(_chefPosts, count, EArrival::WalkIn); }
    void Hire(Posts& posts, int count, EArrival arrival);
    void OnHeroAsigned(std::string_view selectedHero, std::string_view previousHero);
    Employee* ChooseEmployee(std::string_view previousHero) const;
    void OnFoodCoinRecieved(CurrencyCarrier addedValue);

    std::vector<FoodMakerGroup*> _foodMakerGroups;
    Posts _waiterPosts;
    Posts _chefPosts;
    // Stays empty when the settings have no uniform; Hire passes it on to Dress either way.
    std::optional<Uniform> _uniform;

    // These are null until Initialization fills them in, so Setup and the event handlers must not
    // run before it.
    IEvent* _event = nullptr;
    IFestivalService* _festivalService = nullptr;
    IGameplayService* _gameplayService = nullptr;
    IHeroService* _heroService = nullptr;
    ILeaderboardService* _leaderboardService = nullptr;
    INpcService* _npcService = nullptr;
    IPool* _pool = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;

    /// Those who can carry a hero: the chefs, or the workers where there are no chefs.
    std::vector<Employee*> _employees;
    bool _haveChef = false;
    // Set as the last act of Setup. RestaurantManager reads it so that a screen closed later does
    // not start the level again.
    bool _isSetupComplete = false;
};

} // namespace Pellory
