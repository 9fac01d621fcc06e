#pragma once

#include <string_view>

/// Names of single data assets.
namespace Pellory::AssetKeys {

inline constexpr std::string_view TimeBaseBoostersKey = "TimeBaseBoosters";

} // namespace Pellory::AssetKeys
