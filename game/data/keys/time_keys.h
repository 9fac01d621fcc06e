#pragma once

#include <string_view>

/// Names of countdowns on the game clock.
namespace Pellory::TimeKeys {

inline constexpr std::string_view AD_COOLDOWN = "adCooldown2";

} // namespace Pellory::TimeKeys
