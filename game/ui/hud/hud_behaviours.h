/*
 * Declares the one call that registers the HUD's behaviour classes.
 */
#pragma once

#include "engine/scene/behaviour_registry.h"
#include "game/pellory.h"

namespace Pellory {

void RegisterHudBehaviours(BehaviourRegistry& registry);

} // namespace Pellory
