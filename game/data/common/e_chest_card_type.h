#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// What a slot of a chest deals.
ORVANE_ENUM(EChestCardType, Gem = 0, Hero, Decoration, Coin);

} // namespace Pellory
