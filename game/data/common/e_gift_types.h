#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// What the investor can bring.
ORVANE_ENUM(EGiftTypes, Coin = 0, Gem, CoinBooster, SpeedBooster, None);

} // namespace Pellory
