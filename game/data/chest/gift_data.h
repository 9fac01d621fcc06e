#pragma once

#include "game/data/common/currency_carrier.h"
#include "game/data/common/e_gift_types.h"

namespace Pellory {

/// One gift of the investor.
class GiftData {
public:
    /// The amount of a booster gift, which has none.
    static constexpr int NO_AMOUNT = -1;

    /// An empty gift of coins.
    GiftData() = default;
    GiftData(EGiftTypes giftType, int amount) : _giftType(giftType), _amount(amount) {}
    explicit GiftData(CurrencyCarrier amount) : _coinAmount(amount) {}

    EGiftTypes GiftType() const { return _giftType; }
    int Amount() const { return _amount; }
    CurrencyCarrier CoinAmount() const { return _coinAmount; }

    bool IsEmpty() const {
        return (_giftType == EGiftTypes::Coin && _coinAmount == CurrencyCarrier()) ||
               (_giftType == EGiftTypes::Gem && _amount == 0);
    }

private:
    EGiftTypes _giftType = EGiftTypes::Coin;
    int _amount = 0;
    CurrencyCarrier _coinAmount;
};

} // namespace Pellory
