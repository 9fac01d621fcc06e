#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// The kinds of decoration; one of each kind is active at a time.
ORVANE_ENUM(EDecorationType, Blessing = 0, Cashing, Plantery, Entertainment, Optimize);

} // namespace Pellory
