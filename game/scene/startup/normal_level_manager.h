/*
 * Declares the listener that turns one event into a reload of the normal restaurant. The event
 * service arrives by constructor because the subscription is made there; the other services arrive
 * as pointers through Injected().
 */
#pragma once

#include <tuple>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/pellory.h"

namespace Pellory {

class IGameplayService;
class ILevelService;
class IRestaurantsService;

/// Brings the player back from a festival to the normal restaurant.
class NormalLevelManager final : public Trackable {
public:
    using Dependencies = Needs<IEvent&>;

    explicit NormalLevelManager(IEvent& event);
    auto Injected() { return std::tie(_gameplayService, _levelService, _restaurantsService, _screen, _localizeSystem); }

private:
    void OnBackToMainLevel();

    IEvent& _event;
    // These pointers start as null and the handler uses them unchecked, so injection must be
    // finished before OnBackToMainLevel is broadcast.
    IGameplayService* _gameplayService = nullptr;
    ILevelService* _levelService = nullptr;
    IRestaurantsService* _restaurantsService = nullptr;
    IScreenStack* _screen = nullptr;
    ILocalize* _localizeSystem = nullptr;
};

} // namespace Pellory
