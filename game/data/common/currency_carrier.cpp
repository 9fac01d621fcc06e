#include "game/data/common/currency_carrier.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/data/common/currency_unit.h"
#include "game/data/common/saved_number.h"

namespace Pellory {
namespace {

constexpr double UNIT_SIZE = 1000.0;
/// Arithmetic moves up a unit a little earlier than the constructor does, so 999.5 becomes (0.9995, 1).
constexpr double ARITHMETIC_BOUND = 999.0;
/// A wallet keeps a digit for each unit.
constexpr int MAX_READ_UNIT = 10'000;
/// Dividing by 1000 and multiplying by float factors leave a mantissa a few parts in 10^16 off; the text reads a
/// mantissa this close below a digit as that digit. Real digits lie at least 10^-3 apart, far above it.
constexpr double ROUNDING_NOISE = 1e-9;

/// The mantissa as it would read `units` units further up.
double ShiftedUp(double mantissa, int units) {
    for (; units > 0 && mantissa != 0.0; --units) {
        mantissa /= UNIT_SIZE;
    }
    return mantissa;
}

/// The mantissa as it would read `units` units further down; may be infinite.
double ShiftedDown(double mantissa, int units) {
    for (; units > 0 && mantissa != 0.0 && std::isfinite(mantissa); --units) {
        mantissa *= UNIT_SIZE;
    }
    return mantissa;
}

} // namespace

CurrencyCarrier::CurrencyCarrier(double baseValue, int baseUnit) {
    *this = Normalized(baseValue, baseUnit, UNIT_SIZE);
}

CurrencyCarrier CurrencyCarrier::Normalized(double baseValue, int baseUnit, double bound) {
    if (!std::isfinite(baseValue)) {
        Log::Error("An amount of coins is not a finite number; using zero");
        return Zero();
    }
    CurrencyCarrier result;
    result._baseValue = baseValue;
    result._baseUnit = baseUnit;
    while (result._baseValue > bound) {
        result._baseValue /= UNIT_SIZE;
        ++result._baseUnit;
    }
    return result;
}

CurrencyCarrier CurrencyCarrier::operator+(CurrencyCarrier other) const {
    CurrencyCarrier upper = *this;
    if (upper._baseUnit < other._baseUnit) {
        std::swap(upper, other);
    }
    const double sum = upper._baseValue + ShiftedUp(other._baseValue, upper._baseUnit - other._baseUnit);
    return Normalized(sum, upper._baseUnit, ARITHMETIC_BOUND);
}

CurrencyCarrier CurrencyCarrier::operator*(float factor) const {
    if (factor == 0.0f) {
        return Zero();
    }
    return Normalized(_baseValue * static_cast<double>(factor), _baseUnit, ARITHMETIC_BOUND);
}

CurrencyCarrier CurrencyCarrier::TimesSeconds(double seconds) const {
    if (!std::isfinite(seconds)) {
        return {seconds, 0};
    }
    if (seconds <= 0.0) {
        return Zero();
    }
    return Normalized(_baseValue * seconds, _baseUnit, ARITHMETIC_BOUND);
}

std::partial_ordering CurrencyCarrier::operator<=>(const CurrencyCarrier& other) const {
    const int gap = _baseUnit - other._baseUnit;
    return ShiftedDown(_baseValue, gap) <=> ShiftedDown(other._baseValue, -gap);
}

int CurrencyCarrier::GetHashCode() const {
    // Wraps round for the larger units.
    return static_cast<int>(std::llrint(std::trunc((_baseValue + _baseUnit * 1e6) * UNIT_SIZE)));
}

std::string CurrencyCarrier::ToString() const {
    double mantissa = _baseValue;
    int unit = _baseUnit;
    // Arithmetic moves 999.5 up to 0.9995 of the next unit; it reads as the 999 it is, not as "0.999K".
    if (mantissa > 0.0 && mantissa < 1.0 && unit > 0 && unit <= CurrencyUnit::MAX_UNIT) {
        mantissa *= UNIT_SIZE;
        --unit;
    }
    mantissa *= 1.0 + ROUNDING_NOISE;
    // Noise just below a whole unit reads as that unit, so it carries: 999.9999999999K is 1M, not "1000K".
    if (mantissa >= UNIT_SIZE && unit < CurrencyUnit::MAX_UNIT) {
        mantissa /= UNIT_SIZE;
        ++unit;
    }
    const double whole = std::trunc(mantissa);
    const std::string_view suffix = CurrencyUnit::Unit(unit);

    const auto [places, scale] = whole <= 0.0   ? std::pair(3, 1000.0)
                                 : whole <= 9.0 ? std::pair(2, 100.0)
                                                : std::pair(1, 10.0);
    const auto decimals = static_cast<int>((mantissa - whole) * scale);
    if (whole >= 100.0 || decimals <= 0) {
        return fmt::format("{:.0f}{}", whole, suffix);
    }
    return fmt::format("{:.0f}.{:0{}}{}", whole, decimals, places, suffix);
}

void Transfer(Archive& archive, CurrencyCarrier& amount) {
    if (archive.Source().IsNumber()) {
        amount = CurrencyCarrier::Normalized(archive.Source().As<double>(), 0, ARITHMETIC_BOUND);
        return;
    }
    archive.BeginRecord();
    archive("_baseValue", amount._baseValue);
    SavedNumber::Field(archive, "_baseUnit", amount._baseUnit, -MAX_READ_UNIT, MAX_READ_UNIT);
    amount = CurrencyCarrier(amount._baseValue, amount._baseUnit);
}

} // namespace Pellory
