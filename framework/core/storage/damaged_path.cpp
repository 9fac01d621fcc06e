/*
 * Asks the disk to name or move aside a file that cannot be loaded, and turns a failed move into
 * an empty result.
 */
#include "framework/core/storage/damaged_path.h"

#include "engine/base/log.h"

namespace Orvane::inline StorageDomain {

std::filesystem::path DamagedPath(IFileSystem& disk, const std::filesystem::path& path) {
    return disk.AsidePath(path);
}

std::optional<std::filesystem::path> SetAside(IFileSystem& disk, const std::filesystem::path& path, bool isLogged) {
    try {
        const std::filesystem::path kept = disk.KeepAside(path);
        if (isLogged) {
            Log::Error("{} cannot be loaded; it is kept as {}", path.string(), kept.string());
        }
        return kept;
    } catch (const std::exception& error) {
        // Logged whatever `isLogged` says, since the caller gets no path to name in a line of its
        // own.
        Log::Error("{} cannot be loaded, nor set aside: {}", path.string(), error.what());
        return std::nullopt;
    }
}

} // namespace Orvane::inline StorageDomain
