#pragma once

#include "engine/scene/behaviour_registry.h"
#include "framework/presentation/tutorial/tutorial_session_types.h"
#include "game/pellory.h"

// The classes that assets may name.
namespace Pellory {

void RegisterGameBehaviours(BehaviourRegistry& registry);
void RegisterGameTutorialSessions(TutorialSessionTypes& types);

} // namespace Pellory
