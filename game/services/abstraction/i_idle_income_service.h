#pragma once

#include "engine/base/date_time.h"
#include "game/data/common/currency_carrier.h"

namespace Pellory {

/// Pays the player for the time spent away from a running restaurant.
class IIdleIncomeService {
public:
    virtual ~IIdleIncomeService() = default;

    /// Offered and not yet collected.
    virtual CurrencyCarrier UnAchievedIncome() const = 0;
    virtual int IdleCoinByAdvertiseMulti() const = 0;
    /// Time since the restaurant of the current mode was last seen running.
    virtual TimeSpan IdleCoinDelta() const = 0;
    virtual bool HasIdleIncome() const = 0;
    /// The game has been in the background for long enough to be paid.
    virtual bool HasFocusIdleCoin() const = 0;
    virtual void ConsumeIdleCoin(int multi) = 0;
    /// Returns when the game went to the background, and forgets it.
    virtual DateTime FlushIdleCoin() = 0;
    virtual void ShowIdleScreen(TimeSpan deltaTime) = 0;
    virtual void StartIdleCoinProcess() = 0;
    virtual void StopIdleCoinProcess() = 0;
};

} // namespace Pellory
