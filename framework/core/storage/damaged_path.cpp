#include "framework/core/storage/damaged_path.h"

#include <fmt/format.h>

namespace Orvane::inline StorageDomain {

std::filesystem::path DamagedPath(IFileSystem& disk, const std::filesystem::path& path) {
    std::filesystem::path kept = path.string() + ".damaged";
    for (int number = 2; disk.Exists(kept); ++number) {
        kept = fmt::format("{}.damaged.{}", path.string(), number);
    }
    return kept;
}

} // namespace Orvane::inline StorageDomain
