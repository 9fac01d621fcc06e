#include "framework/core/resource/asset_bundle.h"

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Orvane::inline ResourceDomain {
namespace {

std::shared_ptr<const AssetBundle> ReadBundle(IFileSystem& files, const std::filesystem::path& path,
                                              std::uint32_t crc) {
    try {
        const std::optional<std::string> bytes = files.Read(path);
        if (!bytes || (crc != 0 && Crc32(*bytes) != crc)) {
            throw DataError(path.string() + (bytes ? " has the wrong checksum" : " is missing"));
        }
        return std::make_shared<AssetBundle>(JsonDocument::Parse(*bytes, path.string()));
    } catch (const std::exception& error) {
        Log::Warning("Cannot load a bundle: {}", error.what());
        return nullptr;
    }
}

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t POLYNOMIAL = 0xedb88320;
    std::uint32_t crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc >> 1 ^ (crc & 1 ? POLYNOMIAL : 0);
        }
    }
    return ~crc;
}

Task<std::shared_ptr<const AssetBundle>> AssetBundle::LoadFromFileAsync(Engine& engine, std::filesystem::path path,
                                                                        std::uint32_t crc) {
    return engine.RunOnWorker([&files = engine.Files(), path, crc] { return ReadBundle(files, path, crc); });
}

AssetBundle::AssetBundle(JsonDocument document) : _document(std::move(document)) {
    for (const auto& [path, asset] : _document.Root().Required("assets").Members()) {
        _contents.try_emplace(ToLower(Split(path, '/').back()), asset);
    }
}

} // namespace Orvane::inline ResourceDomain
