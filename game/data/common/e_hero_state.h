#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// The phase of a hero's countdown.
ORVANE_ENUM(EHeroState, Active = 0, CoolDown, Ready);

} // namespace Pellory
