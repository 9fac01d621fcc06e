#pragma once

#include "game/data/common/coin_currency.h"

namespace Pellory {

/// The player's wallet: coins for each game mode, gems shared by both. Test with `Have...` before removing.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    virtual const CoinCurrency& CoinCount() const = 0;
    virtual int GemCount() const = 0;
    /// Payment for food, multiplied by the running boosts.
    virtual void AddCoin(CurrencyCarrier purePrice) = 0;
    /// What `AddCoin` multiplies payment by now.
    virtual float CoinBoost() const = 0;
    /// What `AddCoin` multiplies payment by while the investor's income boost runs.
    virtual float InvestorIncomeFactor() const = 0;
    virtual void AddCoinWithoutBooster(CurrencyCarrier purePrice) = 0;
    virtual bool HaveCoin(CurrencyCarrier currentCost) const = 0;
    /// A negative amount, which would pay the player, is refused with an error, as by `RemoveGem`.
    virtual void RemoveCoin(CurrencyCarrier currentCost) = 0;
    /// Returns the new total, as does `RemoveGem`.
    virtual int AddGem(int amount) = 0;
    virtual bool HaveGem(int amount) const = 0;
    virtual int RemoveGem(int amount) = 0;
};

} // namespace Pellory
