#pragma once

#include <string_view>

namespace Pellory::CurrencyUnit {

/// The last power of 1000 that has a suffix, "zz".
inline constexpr int MAX_UNIT = 680;

/// The suffix of 1000^unit: none, "K", "M", "B", "T", then "aa" to "zz". Larger units keep the last one.
std::string_view Unit(int unit);

} // namespace Pellory::CurrencyUnit
