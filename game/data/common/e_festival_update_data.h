#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

/// How urgently a revised festival definition has to be taken.
ORVANE_ENUM(EFestivalUpdateData, None = 0, Normal, Force);

} // namespace Pellory
