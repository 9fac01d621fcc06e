#pragma once

#include "engine/scene/behaviour_registry.h"
#include "game/pellory.h"

namespace Pellory {

/// Names everything that stands or moves in a restaurant, for the templates.
void RegisterRestaurantBehaviours(BehaviourRegistry& registry);

} // namespace Pellory
