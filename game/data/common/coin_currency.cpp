/*
 * Does a wallet's arithmetic on base-1000 digits. `Split` cuts a floating amount to two
 * neighbouring digits, which are then added, compared or removed. `AddToDigit` does all the
 * carrying and borrowing, and `_counter` says how many digits are in use.
 */
#include "game/data/common/coin_currency.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/data/common/currency_unit.h"

namespace Pellory {
namespace {

constexpr int BASE = 1000;
constexpr std::size_t GROWTH_SLOTS = 10;

/// The two digits of an amount that a wallet looks at.
struct TopDigits {
    // `whole` belongs to the digit `unit` and `lower` to the one beneath it.
    int unit = 0;
    int whole = 0;
    int lower = 0;
};

// (2.5, 1) gives unit 1, whole 2 and lower 500, which is 2500 coins. Amounts that are not positive
// give all zeros.
TopDigits Split(CurrencyCarrier amount) {
    if (amount.BaseValue() <= 0.0 || amount.BaseUnit() < 0) {
        return {};
    }
    const auto whole = static_cast<int>(amount.BaseValue());
    // Unit 0 has no digit beneath it, so 2.9 coins count as 2.
    const int lower = amount.BaseUnit() > 0 ? static_cast<int>((amount.BaseValue() - whole) * BASE) : 0;
    if (whole > 0) {
        return {amount.BaseUnit(), whole, lower};
    }
    // (0.88, 1) is 880 coins and has to be treated like them.
    return lower > 0 ? TopDigits{amount.BaseUnit() - 1, lower, 0} : TopDigits{};
}

} // namespace

void CoinCurrency::AddValue(CurrencyCarrier dataCarrier) {
    const auto [unit, whole, lower] = Split(dataCarrier);
    AddToDigit(unit, whole);
    // For unit 0 the index is -1, but `lower` is then 0 and the loop in `AddToDigit` does not run.
    AddToDigit(unit - 1, lower);
}

CurrencyCarrier CoinCurrency::RemoveValue(CurrencyCarrier dataCarrier) {
    const auto [unit, whole, lower] = Split(dataCarrier);
    // Has to come before the subtraction, because a borrow beyond the top digit would find nothing
    // to take from.
    if (IsBiggerOrEqualThan(unit, whole, lower)) {
        AddToDigit(unit, -whole);
        AddToDigit(unit - 1, -lower);
        DropLeadingZeros();
        return dataCarrier;
    }
    if (unit == 0) {
        return CurrencyCarrier::Zero();
    }
    // Built before `ClearCurrency`, which wipes the digits it reads.
    const CurrencyCarrier held(BigestPart() + static_cast<double>(DecimalPart()) / BASE, UnitIndex());
    ClearCurrency();
    return held;
}

bool CoinCurrency::IsGreaterAndEqual(CurrencyCarrier coin) const {
    const auto [unit, whole, lower] = Split(coin);
    return IsBiggerOrEqualThan(unit, whole, lower);
}

bool CoinCurrency::IsBiggerOrEqualThan(int currencyIndex, int leftValue, int rightValue) const {
    // More digits mean a larger amount only while the top digit is not zero, which is why
    // `RemoveValue` drops leading zeros.
    if (UnitIndex() > currencyIndex) {
        return true;
    }
    const std::pair held(Digit(currencyIndex), Digit(currencyIndex - 1));
    // Pairs compare the upper digit first: (2, 500) covers (2, 400), but (1, 999) does not.
    return held >= std::pair(leftValue, currencyIndex > 0 ? rightValue : 0);
}

void CoinCurrency::ClearCurrency() {
    std::ranges::fill(_unitList, 0);
    _counter = 1;
}

bool CoinCurrency::CheckValidation() const {
    return _counter > 0 && std::cmp_less_equal(_counter, _unitList.size()) &&
           std::ranges::all_of(_unitList, [](int digit) { return digit >= 0 && digit < BASE; });
}

CoinCurrency& CoinCurrency::operator+=(const CoinCurrency& other) {
    // From the top down, so that adding a wallet to itself never reads a digit that a carry has changed.
    for (int index = other.UnitIndex(); index >= 0; --index) {
        AddToDigit(index, other.Digit(index));
    }
    return *this;
}

std::string CoinCurrency::ToString() const {
    const int top = BigestPart();
    std::string text = top >= 100  ? fmt::format("{}", top)
                       : top >= 10 ? fmt::format("{}.{}", top, DecimalPart() / 100)
                                   : fmt::format("{}.{:02}", top, DecimalPart() / 10);
    if (UnitIndex() > 0) {
        text += ' ';
        text += CurrencyUnit::Unit(UnitIndex());
    }
    return text;
}

void CoinCurrency::Fields(Archive& archive) {
    archive("_unitList", _unitList);
    archive("_counter", _counter);
    // A wallet that fails the check keeps its digits as read, so a later `CheckValidation` still
    // reports it.
    if (CheckValidation()) {
        DropLeadingZeros();
    }
}

int CoinCurrency::Digit(int index) const {
    // The list's size is tested too, since a stored `_counter` may be larger than the list.
    const bool inUse = index >= 0 && index < _counter && std::cmp_less(index, _unitList.size());
    return inUse ? _unitList[static_cast<std::size_t>(index)] : 0;
}

void CoinCurrency::AddToDigit(int index, int amount) {
    for (; amount != 0; ++index) {
        IncreaseUnit(index);
        const int sum = Digit(index) + amount;
        // 999 + 2 stores 1 and carries 1; 200 - 500 stores 700 and borrows 1 from the next digit.
        amount = sum < 0 ? -1 : sum / BASE;
        _unitList[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(sum - amount * BASE);
    }
}

void CoinCurrency::IncreaseUnit(int targetUnit) {
    for (; _counter <= targetUnit; ++_counter) {
        if (std::cmp_greater_equal(_counter, _unitList.size())) {
            _unitList.resize(_unitList.size() + GROWTH_SLOTS);
        }
        // Clears whatever stored data may have left beyond the digits in use.
        _unitList[static_cast<std::size_t>(_counter)] = 0;
    }
}

void CoinCurrency::DropLeadingZeros() {
    // Stops at one digit, so an empty wallet is a single 0.
    while (_counter > 1 && BigestPart() == 0) {
        --_counter;
    }
}

} // namespace Pellory
