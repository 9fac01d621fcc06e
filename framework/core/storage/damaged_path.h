#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/file_system.h"

namespace Orvane::inline StorageDomain {

/// Where a file that cannot be loaded is kept: "<name>.damaged", or else "<name>.damaged.N" numbered on from the newest
/// there. An earlier casualty may hold more progress than this one, so it is never overwritten; but of each file only
/// the newest IFileSystem::KEPT_ASIDE stay, so that evidence does not fill the disk.
std::filesystem::path DamagedPath(IFileSystem& disk, const std::filesystem::path& path);

/// Moves a file that cannot be loaded, or a newer one that a start goes back from, out of the way, and logs where it
/// went unless the caller names it in a line of its own. None, and a line that says so, when the disk refuses; the file
/// then stays where it is.
std::optional<std::filesystem::path> SetAside(IFileSystem& disk, const std::filesystem::path& path,
                                              bool isLogged = true);

} // namespace Orvane::inline StorageDomain
