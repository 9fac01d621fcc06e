#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// The markers that draw the player's eye. The values are flags.
ORVANE_ENUM(EReminderType, UpgradeFoodmaker = 1, UpgradeFoodmakerScreen = 2, Renovate = 4, FestivalButton = 8);

} // namespace Pellory
