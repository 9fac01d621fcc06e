/*
 * Registers the services that run a restaurant: levels, food, waiters, tips, upgrades, navigation,
 * currency, boosters and heroes, along with time, tutorial and application facts. It is called
 * between the foundation and meta tables. No entry here passes a WaitForLoading function, unlike
 * several in those two.
 */
#include "framework/core/time/time_system.h"
#include "game/scene/startup/level_factory.h"
#include "game/scene/startup/service_table.h"
#include "game/services/advertise/advertise_service.h"
#include "game/services/app/app_service.h"
#include "game/services/cards/decoration_service.h"
#include "game/services/cards/gift_service.h"
#include "game/services/cards/hero_service.h"
#include "game/services/effect/booster_service.h"
#include "game/services/level/currency_service.h"
#include "game/services/level/level_service.h"
#include "game/services/navigation/navigation_service.h"
#include "game/services/restaurant/food_service.h"
#include "game/services/restaurant/idle_income_service.h"
#include "game/services/restaurant/npc_service.h"
#include "game/services/restaurant/restaurant_service.h"
#include "game/services/restaurant/tip_service.h"
#include "game/services/restaurant/waiter_service.h"
#include "game/services/time/time_service.h"
#include "game/services/tutorial/tutorial_service.h"
#include "game/services/upgrade/upgrade_service.h"

namespace Pellory {

void AddRestaurantServices(ServiceCollection& services) {
    services.AddSingleton<ITutorialService, TutorialService>();
    services.AddSingleton<IAppService, AppService>();
    services.AddSingleton<IAdvertiseService, AdvertiseService>();
    // Startup and NormalLevelManager both enter the active level through this service, and
    // LevelFactory holds a pointer to it.
    services.AddSingleton<ILevelService, LevelService>();
    services.AddSingleton<IGiftService, GiftService>();
    services.AddSingleton<ITimeService, TimeService>();
    services.AddSingleton<ITime, TimeSystem>();
    services.AddSingleton<IWaiterService, WaiterService>();
    services.AddSingleton<IFoodService, FoodService>();
    services.AddSingleton<ITipService, TipService>();
    services.AddSingleton<IIdleIncomeService, IdleIncomeService>();
    services.AddSingleton<IUpgradeService, UpgradeService>();
    services.AddSingleton<INpcService, NpcService>();
    // NavigationService fills two roles: this one and the path finder on the next line.
    services.AddSingleton<INavigationService, NavigationService>();
    services.AddSingleton<IPathFinder, NavigationService>();
    services.AddSingleton<IRestaurantsService, RestaurantService>();
    // The constructor of LevelFactory needs ITaskRunner and IAddressableContentDatabase, both from
    // the foundation table, and the Engine, which is in the collection before Startup::Run begins.
    services.AddSingleton<ILevelFactory, LevelFactory>();
    services.AddSingleton<ICurrencyService, CurrencyService>();
    services.AddSingleton<IBoosterService, BoosterService>();
    services.AddSingleton<IDecorationService, DecorationService>();
    services.AddSingleton<IHeroService, HeroService>();
}

} // namespace Pellory
