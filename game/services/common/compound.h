#pragma once

#include "game/data/common/currency_carrier.h"

namespace Pellory {

/// `amount` multiplied by `factor` once for each of `times`. One step at a time, so that a price worked out afresh is
/// exactly the one that was kept up level by level.
inline CurrencyCarrier Compound(CurrencyCarrier amount, float factor, int times) {
    for (int step = 0; step < times; ++step) {
        amount = amount * factor;
    }
    return amount;
}

} // namespace Pellory
