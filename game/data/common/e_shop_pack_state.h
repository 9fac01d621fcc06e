#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

/// Which of a pack's three store products is being sold.
ORVANE_ENUM(EShopPackState, Normal = 0, Off, Increased);

} // namespace Pellory
