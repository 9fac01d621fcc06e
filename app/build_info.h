#pragma once

#include <filesystem>
#include <string_view>

namespace Pellory {

inline constexpr std::string_view APPLICATION_IDENTIFIER = "org.pellory.game";

std::string_view ApplicationVersion();

/// The `assets` folder beside the program or above it, else that of the checkout it was built from.
std::filesystem::path FindAssetFolder();

/// The files that folder held when the game was built, one a line.
std::string_view PackagedAssetFiles();

} // namespace Pellory
