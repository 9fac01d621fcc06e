/*
 * Numbers the kinds of play from 0, with `None` below them at -1.
 */
#pragma once

#include "engine/base/enum.h"
#include "game/pellory.h"

namespace Pellory {

ORVANE_ENUM(EGamplayType, None = -1, Normal, Festival);

} // namespace Pellory
