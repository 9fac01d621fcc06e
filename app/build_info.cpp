/*
 * Tells the built version and finds the assets, from build-time macros and the running program's
 * path.
 */
#include "app/build_info.h"

namespace Pellory {

std::string_view ApplicationVersion() {
    return PELLORY_VERSION;
}

std::filesystem::path FindAssetFolder() {
    std::error_code ignored;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    // A failed `read_symlink` gives an empty path, which skips the loop.
    for (; folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "assets/tables/RemoteConfig.json", ignored)) {
            return folder / "assets";
        }
    }
    return PELLORY_ASSET_DIR;
}

} // namespace Pellory
