#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// The outcome of paying with coins or gems.
ORVANE_ENUM(EPurchaseResult, Success = 0, NotEnoughCoin, NotEnoughGem);

} // namespace Pellory
