#pragma once

#include <compare>
#include <string>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// A computed amount of coins, such as a price or an income: mantissa x 1000^unit.
/// Mantissas only ever move up a unit, so one below 1 is normal: half of (1, 1) is (0.5, 1).
class CurrencyCarrier {
public:
    constexpr CurrencyCarrier() = default;
    CurrencyCarrier(double baseValue, int baseUnit);

    static constexpr CurrencyCarrier Zero() { return {}; }

    double BaseValue() const { return _baseValue; }
    int BaseUnit() const { return _baseUnit; }

    CurrencyCarrier operator+(CurrencyCarrier other) const;
    CurrencyCarrier& operator+=(CurrencyCarrier other) { return *this = *this + other; }

    CurrencyCarrier operator*(float factor) const;
    CurrencyCarrier operator*(int factor) const { return *this * static_cast<float>(factor); }
    /// Prices are made with float factors, and a double would round them differently. For time, see `TimesSeconds`.
    CurrencyCarrier operator*(double factor) const = delete;
    /// What an income per second earns in a span of time, as one product: adding the income once a second would give
    /// the same within rounding, and hours of rounding show as one hundredth short.
    CurrencyCarrier TimesSeconds(double seconds) const;

    /// Equal in form: (0.5, 1) is not (500, 0), though neither is less than the other.
    bool operator==(const CurrencyCarrier&) const = default;
    std::partial_ordering operator<=>(const CurrencyCarrier& other) const;
    int GetHashCode() const;

    /// Three digits at most, truncated: "1.50K", "12.3M", "123aa". Truncation keeps to the digits of the amount, not
    /// to the rounding of the arithmetic that made it: 1000 x 1.2 is "1.20K".
    std::string ToString() const;

    /// Also reads a plain number of coins, which is easier on whoever writes a table.
    friend void Transfer(Archive& archive, CurrencyCarrier& amount);

private:
    /// Moves the mantissa up until it is no more than `bound`.
    static CurrencyCarrier Normalized(double baseValue, int baseUnit, double bound);

    double _baseValue = 0.0;
    int _baseUnit = 0;
};

} // namespace Pellory
