/*
 * Offers one call that adds the festival's behaviours to a registry.
 */
#pragma once

#include "engine/scene/behaviour_registry.h"
#include "game/pellory.h"

namespace Pellory {

void RegisterFestivalBehaviours(BehaviourRegistry& registry);

} // namespace Pellory
