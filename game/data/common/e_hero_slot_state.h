#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// What stands between the player and using a hero slot.
ORVANE_ENUM(EHeroSlotState, Hidden = 0, LevelNotEnough, UnlockWithGem, UnlockWithAd, ReadyToUse, ReadyButNotEnoughChef);

} // namespace Pellory
