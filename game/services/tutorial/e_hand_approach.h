#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// The side of its target that the tutorial hand comes from, so that it lies over nothing that must stay readable.
ORVANE_ENUM(EHandApproach, FromAbove, FromBelow, FromLeft, FromRight);

} // namespace Pellory
