#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// Where a card is first obtained; chests deal the cards of `None` to anybody.
ORVANE_ENUM(EChestCardSource, None = 0, Offer, Festival, HeroPack);

} // namespace Pellory
