/*
 * Declares a manager that borrows its five services by reference, so they must outlive it, and
 * that reacts to nothing until Initialization is called.
 */
#pragma once

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/task/i_timer_task.h"
#include "game/data/common/e_food_type.h"

namespace Pellory {

class ILevelService;
class IPackOffersService;
class IRestaurantsService;

/// Gives a pack offer when a star earns one, and retires the offers whose time is up.
class LimitedOffersManager final : public Trackable {
public:
    using Dependencies = Needs<IEvent&, IPackOffersService&, ILevelService&, ITimerTask&, IRestaurantsService&>;

    LimitedOffersManager(IEvent& event, IPackOffersService& packOffersService, ILevelService& levelService,
                         ITimerTask& timerTask, IRestaurantsService& restaurantsService);

    void Initialization();

private:
    // The parameters follow the event; the definition ignores all three and asks the services for
    // the level and its star total.
    void FoodCreatorStarChanged(EFoodType foodType, int starCount, bool isDeviceAdded);
    void OnUpdate();

    IEvent& _event;
    IPackOffersService& _packOffersService;
    ILevelService& _levelService;
    ITimerTask& _timerTask;
    IRestaurantsService& _restaurantsService;
};

} // namespace Pellory
