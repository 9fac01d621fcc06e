#pragma once

#include "framework/presentation/tutorial/tutorial_session_types.h"
#include "game/pellory.h"

namespace Pellory {

/// Names every kind of session for the assets.
void RegisterTutorialSessions(TutorialSessionTypes& types);

} // namespace Pellory
