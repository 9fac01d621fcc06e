#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/file_system.h"

namespace Orvane::inline StorageDomain {

/// Where a file that cannot be loaded is kept: "<name>.damaged", or else the first free "<name>.damaged.N". An earlier
/// casualty may hold more progress than this one, so it is never overwritten.
std::filesystem::path DamagedPath(IFileSystem& disk, const std::filesystem::path& path);

/// Moves a file that cannot be loaded, or a newer one that a start goes back from, out of the way, and logs where it
/// went. None, and a line that says so, when the disk refuses; the file then stays where it is.
std::optional<std::filesystem::path> SetAside(IFileSystem& disk, const std::filesystem::path& path);

} // namespace Orvane::inline StorageDomain
