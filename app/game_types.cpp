/*
 * Fills the registries through which assets name classes: three behaviours are added here under
 * their text names, and the rest come from the restaurant, UI and tutorial modules' own
 * registration functions.
 */
#include "app/game_types.h"

#include "game/scene/restaurant_behaviours.h"
#include "game/scene/startup/game_manager.h"
#include "game/scene/startup/startup.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/tutorial/tutorial_sessions.h"
#include "game/ui/ui_behaviours.h"

namespace Pellory {

void RegisterGameBehaviours(BehaviourRegistry& registry) {
    registry.Add<Startup>("Startup").Add<GameManager>("GameManager").Add<TutorialCanvas>("TutorialCanvas");
    RegisterRestaurantBehaviours(registry);
    RegisterUiBehaviours(registry);
}

void RegisterGameTutorialSessions(TutorialSessionTypes& types) {
    RegisterTutorialSessions(types);
}

} // namespace Pellory
