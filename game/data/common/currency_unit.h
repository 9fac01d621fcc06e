#pragma once

#include <string_view>

namespace Pellory::CurrencyUnit {

/// The last power of 1000 that has a suffix, "zz".
inline constexpr int MAX_UNIT = 680;

/// The suffix of 1000^unit: none, "K", "M", "B", "T", then "aa" to "zz". Larger units have none: amounts are not
/// meant to grow that far, and repeating "zz" would show a different number as the same.
std::string_view Unit(int unit);

} // namespace Pellory::CurrencyUnit
