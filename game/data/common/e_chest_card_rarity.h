#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// How hard a card is to come by.
ORVANE_ENUM(EChestCardRarity, None = 0, Common, Rare, Epic);

} // namespace Pellory
