#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

/// Where a festival stands between its announcement and its results.
ORVANE_ENUM(EFestivalState, None = 0, NotStarted, Active, Finished);

} // namespace Pellory
