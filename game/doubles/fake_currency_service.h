/*
 * Keeps a gem balance in memory that can be set, queried and reduced, while coins, boosts and
 * adding gems go to NotImplemented().
 */
#pragma once

#include "game/doubles/not_implemented.h"
#include "game/services/abstraction/i_currency_service.h"

namespace Pellory {

/// A purse of gems that may be overdrawn.
class FakeCurrencyService final : public ICurrencyService {
public:
    void SetGemCount(int gems) { _gems = gems; }

    int GemCount() const override { return _gems; }
    // The whole balance may be spent: with 500 gems, HaveGem(500) is true and HaveGem(501) is
    // false.
    bool HaveGem(int amount) const override { return _gems >= amount; }
    // Returns the balance after the removal and does not consult HaveGem: taking 600 from 500
    // gives -100.
    int RemoveGem(int amount) override { return _gems -= amount; }

    const CoinCurrency& CoinCount() const override { NotImplemented(); }
    void AddCoin(CurrencyCarrier) override { NotImplemented(); }
    float CoinBoost() const override { NotImplemented(); }
    float InvestorIncomeFactor() const override { NotImplemented(); }
    void AddCoinWithoutBooster(CurrencyCarrier) override { NotImplemented(); }
    bool HaveCoin(CurrencyCarrier) const override { NotImplemented(); }
    void RemoveCoin(CurrencyCarrier) override { NotImplemented(); }
    // Not available here; a test raises the balance with SetGemCount.
    int AddGem(int) override { NotImplemented(); }

private:
    int _gems = 500;
};

} // namespace Pellory
