#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/base/task.h"
#include "engine/base/text.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline ResourceDomain {

/// The CRC-32 of zip and PNG.
std::uint32_t Crc32(std::string_view bytes);

/// Assets that travel together in one file: `{"assets": {"folder/name": {...}}}`.
class AssetBundle {
public:
    /// Null, with a log line, when the file is missing, is no bundle or has another checksum. A checksum of 0 fits all.
    static Task<std::shared_ptr<const AssetBundle>> LoadFromFileAsync(Engine& engine, std::filesystem::path path,
                                                                      std::uint32_t crc);

    explicit AssetBundle(JsonDocument document);

    /// By the last segment of each asset's path, in lower case.
    const TextMap<JsonView>& Contents() const { return _contents; }

private:
    JsonDocument _document;
    TextMap<JsonView> _contents;
};

} // namespace Orvane::inline ResourceDomain
