#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

/// The timed offers. Saves, timers and pack names spell them by member name.
ORVANE_ENUM(EPackOffersTypes, None = 0, Starter, Premium, Mega, Super);

} // namespace Pellory
