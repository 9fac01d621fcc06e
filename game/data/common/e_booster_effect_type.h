/*
 * Tells apart the effects that boosters report through `EffectType`.
 */
#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

ORVANE_ENUM(EBoosterEffectType, Income5x = 0, AllSpeed);

} // namespace Pellory
