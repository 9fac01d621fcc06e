#pragma once

#include "engine/base/delegate.h"
#include "engine/base/geometry.h"
#include "game/data/common/currency_carrier.h"

namespace Pellory {

/// A pile of coins left by customers. Implemented by a pooled behaviour.
class ITip {
public:
    static constexpr std::string_view POOL_NAME = "CoinTip";

    virtual ~ITip() = default;

    virtual Vector2 Position() const = 0;
    /// Shows an empty pile. `onTipConsume` gets `id` once the player has collected it.
    virtual void SetData(Vector2 position, float scale, int id, Action<int> onTipConsume) = 0;
    virtual void AddValue(CurrencyCarrier tipValue) = 0;
};

} // namespace Pellory
