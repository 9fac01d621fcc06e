/*
 * Declares the one function that registers the popup behaviours.
 */
#pragma once

#include "engine/scene/behaviour_registry.h"
#include "game/pellory.h"

namespace Pellory {

void RegisterPopupBehaviours(BehaviourRegistry& registry);

} // namespace Pellory
