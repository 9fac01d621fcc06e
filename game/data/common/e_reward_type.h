#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

/// What a finished quest pays.
ORVANE_ENUM(ERewardType, None = 0, Gem, Chest, SpecialHero, Coin);

} // namespace Pellory
