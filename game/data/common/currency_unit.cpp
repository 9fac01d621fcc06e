/*
 * Looks up a suffix in two tables built at compile time, the named units first and then the letter
 * pairs. The returned views point into these tables, so they stay valid for the whole run.
 */
#include "game/data/common/currency_unit.h"

#include <algorithm>
#include <array>

namespace Pellory::CurrencyUnit {
namespace {

constexpr std::array<std::string_view, 5> NAMED_UNITS{"", "K", "M", "B", "T"};
constexpr int LETTER_COUNT = 26;

constexpr auto LETTER_PAIRS = [] {
    std::array<std::array<char, 2>, LETTER_COUNT * LETTER_COUNT> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = {static_cast<char>('a' + i / LETTER_COUNT), static_cast<char>('a' + i % LETTER_COUNT)};
    }
    return pairs;
}();

static_assert(NAMED_UNITS.size() + LETTER_PAIRS.size() == MAX_UNIT + 1);

} // namespace

std::string_view Unit(int unit) {
    if (unit > MAX_UNIT) {
        return {};
    }
    const auto index = static_cast<std::size_t>(std::max(unit, 0));
    if (index < NAMED_UNITS.size()) {
        return NAMED_UNITS[index];
    }
    // Unit 5 is pair 0, "aa"; unit 31 is pair 26, "ba"; unit 680 is pair 675, "zz".
    const auto& pair = LETTER_PAIRS[index - NAMED_UNITS.size()];
    return {pair.data(), pair.size()};
}

} // namespace Pellory::CurrencyUnit
