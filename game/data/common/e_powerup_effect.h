#pragma once

#include "engine/base/enum.h"

namespace Pellory {

/// The quantity that a card improves. The names are also the stems of the effect's terms and sprite.
ORVANE_ENUM(EPowerupEffect, Income = 0, ProductionSpeed, TipChance, TipAmount, UpgradeCost, AdBoostTime,
            CustomerOrderTime, WorkerSpeed, CustomerSpeed, Boost4X);

} // namespace Pellory
