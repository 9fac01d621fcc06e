#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "framework/core/resource/asset_bundle.h"
#include "framework/core/resource/record_cache.h"

namespace Orvane {
class Assets;
} // namespace Orvane

namespace Orvane::inline ResourceDomain {

enum class EBundleType { Local, Remote };

/// One bundle of the manifest.
struct BundleItem {
    bool IsBundleLoad() const { return bundle != nullptr; }

    EBundleType bundleType = EBundleType::Local;
    /// Of a local bundle.
    std::filesystem::path path;
    /// What a download must match.
    std::uint32_t crc = 0;
    std::shared_ptr<const AssetBundle> bundle;
    RecordCache records;
};

using BundleTable = std::map<std::string, BundleItem, std::less<>>;

/// The bundles that the file "android/Android" lists as `{"bundles": [names]}`; none without that file. A bundle that
/// is not packaged beside it is remote, and has its checksum in "<name>.manifest".
BundleTable ReadBundleManifest(const Assets& assets);

} // namespace Orvane::inline ResourceDomain
