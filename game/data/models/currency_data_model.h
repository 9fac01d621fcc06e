#pragma once

#include "game/data/common/coin_currency.h"
#include "game/data/models/per_mode_data_model.h"

namespace Pellory {

/// The saved coins of one game mode. Only the normal mode's model holds gems.
class CurrencyDataModel final : public PerModeDataModel {
public:
    const CoinCurrency& TotalCoin() const { return _totalCoin; }
    int TotalGem() const { return _totalGem; }

    void AddCoin(CurrencyCarrier value);
    void RemoveCoin(CurrencyCarrier value) { SubtractFromCoins(value); }
    /// Returns what was taken.
    CurrencyCarrier SubtractFromCoins(CurrencyCarrier removedCoins);
    void AddToGem(int addedGem) { ChangeGems(addedGem); }
    void SubtractFromGem(int removedGem) { ChangeGems(-std::int64_t{removedGem}); }
    /// Drops the coins and keeps the gems.
    void ClearData() override;

    bool IsInvalid() const override { return !_hasWallet; }
    void Initialization() override;
    void Fields(Archive& archive) override;

private:
    void ChangeGems(std::int64_t difference);

    CoinCurrency _totalCoin;
    int _totalGem = 0;
    bool _hasWallet = false;
};

} // namespace Pellory
