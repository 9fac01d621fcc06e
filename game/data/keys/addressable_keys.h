/*
 * Names the restaurants' content by fixed text. The values spell "Resturant" unlike the constants,
 * and an address must match exactly, so correcting the spelling here alone would break the lookup.
 */
#pragma once

#include <string_view>

/// Content addresses of the restaurants.
namespace Pellory::AddressableKeys {

inline constexpr std::string_view RESTAURANT_01 = "Resturant_01";
inline constexpr std::string_view RESTAURANT_02 = "Resturant_02";
inline constexpr std::string_view RESTAURANT_03 = "Resturant_03";
inline constexpr std::string_view RESTAURANT_04 = "Resturant_04";
inline constexpr std::string_view RESTAURANT_05 = "Resturant_05";
inline constexpr std::string_view RESTAURANT_06 = "Resturant_06";
inline constexpr std::string_view RESTAURANT_07 = "Resturant_07";

} // namespace Pellory::AddressableKeys
