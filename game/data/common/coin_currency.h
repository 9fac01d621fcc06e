#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/common/currency_carrier.h"

namespace Pellory {

/// An exact count of coins, held as base-1000 digits with the least significant first.
/// Of an amount that is added, tested or removed, only the whole part and its thousandths count.
class CoinCurrency {
public:
    int UnitIndex() const { return _counter - 1; }
    int BigestPart() const { return Digit(UnitIndex()); }
    int DecimalPart() const { return Digit(UnitIndex() - 1); }

    void AddValue(CurrencyCarrier dataCarrier);
    /// Returns what was taken. An amount it cannot pay takes nothing when below 1000, and otherwise everything.
    CurrencyCarrier RemoveValue(CurrencyCarrier dataCarrier);
    bool IsGreaterAndEqual(CurrencyCarrier coin) const;
    /// Holds at least `leftValue` at the digit `currencyIndex` plus `rightValue` at the digit below.
    bool IsBiggerOrEqualThan(int currencyIndex, int leftValue, int rightValue) const;
    void ClearCurrency();
    /// False for a stored wallet whose digits make no sense.
    bool CheckValidation() const;

    CoinCurrency& operator+=(const CoinCurrency& other);

    /// Three digits, truncated: "5.00", "12.3 K", "123 aa".
    std::string ToString() const;

    void Fields(Archive& archive);

private:
    static constexpr std::size_t INITIAL_SLOTS = 30;

    /// 0 outside the digits in use.
    int Digit(int index) const;
    /// Carries and borrows upwards; a negative amount must not exceed what is held.
    void AddToDigit(int index, int amount);
    void IncreaseUnit(int targetUnit);
    void DropLeadingZeros();

    std::vector<std::int16_t> _unitList = std::vector<std::int16_t>(INITIAL_SLOTS);
    int _counter = 1;
};

} // namespace Pellory
