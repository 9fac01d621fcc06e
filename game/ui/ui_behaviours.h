#pragma once

#include "engine/scene/behaviour_registry.h"
#include "game/pellory.h"

namespace Pellory {

/// Names every screen and widget for the templates.
void RegisterUiBehaviours(BehaviourRegistry& registry);

} // namespace Pellory
