#include "game/data/models/currency_data_model.h"

#include "engine/base/log.h"
#include "game/data/common/saved_number.h"

namespace Pellory {

void CurrencyDataModel::AddCoin(CurrencyCarrier value) {
    _totalCoin.AddValue(value);
    SetAsChange();
}

CurrencyCarrier CurrencyDataModel::SubtractFromCoins(CurrencyCarrier removedCoins) {
    SetAsChange();
    return _totalCoin.RemoveValue(removedCoins);
}

void CurrencyDataModel::ClearData() {
    _totalCoin.ClearCurrency();
    SetAsChange();
}

void CurrencyDataModel::Initialization() {
    _totalCoin = {};
    _totalGem = 0;
    _hasWallet = true;
    SetAsChange();
}

void CurrencyDataModel::Fields(Archive& archive) {
    archive("_totalCoin", _totalCoin);
    SavedNumber::Count(archive, "_totalGem", _totalGem, std::numeric_limits<int>::max());
    if (!archive.IsReading()) {
        return;
    }
    _hasWallet = static_cast<bool>(archive.Source()["_totalCoin"]);
    if (!_totalCoin.CheckValidation()) {
        // Calling the whole model invalid would cost the player the gems as well.
        Log::Error("The saved coins are damaged; starting from none");
        _totalCoin = {};
    }
}

void CurrencyDataModel::ChangeGems(std::int64_t difference) {
    using Limits = std::numeric_limits<int>;
    _totalGem = static_cast<int>(std::clamp<std::int64_t>(_totalGem + difference, Limits::min(), Limits::max()));
    SetAsChange();
}

} // namespace Pellory
