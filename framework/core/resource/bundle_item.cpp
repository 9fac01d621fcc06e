#include "framework/core/resource/bundle_item.h"

#include <charconv>

#include "engine/assets/assets.h"

namespace Orvane::inline ResourceDomain {
namespace {

const std::string BUNDLE_FOLDER = "android/";

std::uint32_t RetrieveCrcFromManifest(const Assets& assets, const std::string& file) {
    constexpr std::string_view LABEL = "CRC: ";
    const std::string text = assets.FindFile(file) ? assets.ReadFile(file) : std::string();
    const std::vector<std::string_view> lines = Split(text, '\n');
    std::uint32_t crc = 0;
    if (lines.size() > 1 && lines[1].size() > LABEL.size()) {
        std::from_chars(lines[1].data() + LABEL.size(), lines[1].data() + lines[1].size(), crc);
    }
    return crc;
}

} // namespace

BundleTable ReadBundleManifest(const Assets& assets) {
    BundleTable bundles;
    const std::string manifestFile = BUNDLE_FOLDER + "Android";
    if (!assets.FindFile(manifestFile)) {
        return bundles;
    }
    const JsonDocument manifest = JsonDocument::Parse(assets.ReadFile(manifestFile), manifestFile);
    for (const std::string& name : manifest.Root().Get<std::vector<std::string>>("bundles")) {
        BundleItem& item = bundles[name];
        if (const std::filesystem::path* path = assets.FindFile(BUNDLE_FOLDER + name)) {
            item.path = *path;
        } else {
            item.bundleType = EBundleType::Remote;
            item.crc = RetrieveCrcFromManifest(assets, BUNDLE_FOLDER + name + ".manifest");
        }
    }
    return bundles;
}

} // namespace Orvane::inline ResourceDomain
