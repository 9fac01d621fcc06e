/*
 * Bundles the service pointers that the festival flow shares. FestivalManager owns the one
 * instance and puts Members into its own injection tuple, while states and transitions keep a
 * const reference to it and so see the same pointers.
 */
#pragma once

#include <tuple>

#include "framework/core/event/i_event.h"
#include "framework/core/resource/i_sprite_database.h"
#include "framework/core/time/i_time.h"
#include "framework/presentation/analytic/i_analytic.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/pellory.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

class IAppService;
class IAuthenticationService;
class IFestivalService;
class IGameplayService;
class IIdleIncomeService;
class ILevelService;
class IResourceService;
class IRestaurantsService;
class ITimeService;

/// What the festival flow's states and transitions work with. The container fills it in once, for all of them.
struct FestivalFlowServices {
    // std::tie gives references, so filling the tuple writes straight into the fields below. A new
    // service has to be added here as well as declared, or it stays null.
    auto Members() {
        return std::tie(engine, event, time, sprites, screens, localize, analytic, app, authentication, resources,
                        gameClock, festival, gameplay, level, restaurant, idleIncome);
    }

    Engine* engine = nullptr;
    IEvent* event = nullptr;
    ITime* time = nullptr;
    ISpriteDatabase* sprites = nullptr;
    IScreenStack* screens = nullptr;
    ILocalize* localize = nullptr;
    IAnalytic* analytic = nullptr;
    IAppService* app = nullptr;
    IAuthenticationService* authentication = nullptr;
    IResourceService* resources = nullptr;
    ITimeService* gameClock = nullptr;
    IFestivalService* festival = nullptr;
    IGameplayService* gameplay = nullptr;
    ILevelService* level = nullptr;
    IRestaurantsService* restaurant = nullptr;
    IIdleIncomeService* idleIncome = nullptr;
};

} // namespace Pellory
