#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

/// The outcome of a leaderboard request.
ORVANE_ENUM(ELeadboarState, None = 0, Success, Falied, NoInternet);

} // namespace Pellory
