#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

/// What a purchase is paid with.
ORVANE_ENUM(EPurchaseType, None = 0, Ad, Gem, Money, Free);

} // namespace Pellory
