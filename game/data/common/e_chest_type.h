#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// The kinds of chest, from the humblest up.
ORVANE_ENUM(EChestType, None = 0, Free, Common, Magic, Wonder);

} // namespace Pellory
