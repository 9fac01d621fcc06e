#pragma once

#include <filesystem>

#include "engine/base/file_system.h"

namespace Orvane::inline StorageDomain {

/// Where a file that cannot be loaded is kept: "<name>.damaged", or else the first free "<name>.damaged.N". An earlier
/// casualty may hold more progress than this one, so it is never overwritten.
std::filesystem::path DamagedPath(IFileSystem& disk, const std::filesystem::path& path);

} // namespace Orvane::inline StorageDomain
