#include "framework/core/storage/file_handler.h"

#include "engine/base/file_system.h"
#include "engine/base/json.h"
#include "engine/scene/engine.h"
#include "framework/core/storage/hashed_record.h"
#include "framework/core/storage/old_default_cryptography_handler.h"

namespace Orvane::inline StorageDomain {
namespace {

const OldDefaultCryptographyHandler DEFAULT_CRYPTOGRAPHY;

Task<std::optional<std::string>> ReadOnWorker(Engine& engine, std::filesystem::path path) {
    return engine.RunOnWorker([&files = engine.Files(), path = std::move(path)] { return files.Read(path); });
}

} // namespace

FileHandler::FileHandler(IStorageSerializationHandler& jsonHandler, const ICryptographyHandler* cryptographyHandler,
                         Engine& engine)
    : _jsonHandler(jsonHandler),
      _cryptoHandler(cryptographyHandler ? *cryptographyHandler : DEFAULT_CRYPTOGRAPHY),
      _engine(engine) {}

bool FileHandler::SaveData(const IStorageItem& data, const std::filesystem::path& path, std::string_view key) {
    if (path.empty()) {
        return false;
    }
    _engine.Files().Replace(path, Hashed(data, key));
    return true;
}

bool FileHandler::SaveEncryptedData(const IStorageItem& data, const std::filesystem::path& path, std::string_view key,
                                    std::string_view iv) {
    if (path.empty()) {
        return false;
    }
    _engine.Files().Replace(path, Encrypted(data, key, iv));
    return true;
}

std::string FileHandler::Encode(const IStorageItem& data, std::string_view key, std::string_view iv) {
    return data.IsEncrypt() ? Encrypted(data, key, iv) : Hashed(data, key);
}

std::string FileHandler::Hashed(const IStorageItem& data, std::string_view key) const {
    const std::string text = _jsonHandler.Serialize(data);
    return HashedRecord{_cryptoHandler.HashInput(text, key), text}.Encode();
}

std::string FileHandler::Encrypted(const IStorageItem& data, std::string_view key, std::string_view iv) const {
    return _cryptoHandler.EncryptData(_jsonHandler.Serialize(data), key, iv);
}

bool FileHandler::IsReadable(std::string_view bytes, std::string_view key, std::string_view iv) {
    try {
        if (const std::optional<HashedRecord> record = HashedRecord::Decode(bytes);
            record && record->digest == _cryptoHandler.HashInput(record->text, key)) {
            JsonDocument::Parse(record->text, "");
            return true;
        }
        if (const std::optional<std::string> text = _cryptoHandler.DecryptData(bytes, key, iv)) {
            JsonDocument::Parse(*text, "");
            return true;
        }
    } catch (const std::exception&) {
        // Not JSON.
    }
    return false;
}

FileHandler::Unwrap FileHandler::Unhash(std::string key) const {
    return [this, key = std::move(key)](std::string_view bytes) -> std::optional<std::string> {
        const std::optional<HashedRecord> record = HashedRecord::Decode(bytes);
        if (!record || record->digest != _cryptoHandler.HashInput(record->text, key)) {
            return std::nullopt;
        }
        return std::string(record->text);
    };
}

FileHandler::Unwrap FileHandler::Decrypt(std::string key, std::string iv) const {
    return [this, key = std::move(key), iv = std::move(iv)](std::string_view bytes) {
        return _cryptoHandler.DecryptData(bytes, key, iv);
    };
}

Task<ELoadResult> FileHandler::LoadDataAsync(IStorageItem& model, std::filesystem::path path, std::string key) {
    return Load(model, ReadOnWorker(_engine, std::move(path)), Unhash(std::move(key)));
}

Task<ELoadResult> FileHandler::LoadEncryptedDataAsync(IStorageItem& model, std::filesystem::path path, std::string key,
                                                      std::string iv) {
    return Load(model, ReadOnWorker(_engine, std::move(path)), Decrypt(std::move(key), std::move(iv)));
}

Task<ELoadResult> FileHandler::LoadBytesAsync(IStorageItem& model, std::optional<std::string> bytes, bool isEncrypt,
                                              std::string key, std::string iv) {
    // Through a worker all the same, so that the model arrives on a later frame as from the disk.
    Task<std::optional<std::string>> reading = _engine.RunOnWorker([bytes = std::move(bytes)] { return bytes; });
    return Load(model, std::move(reading), isEncrypt ? Decrypt(std::move(key), std::move(iv)) : Unhash(std::move(key)));
}

Task<ELoadResult> FileHandler::Load(IStorageItem& model, Task<std::optional<std::string>> reading, Unwrap unwrap) {
    try {
        const std::optional<std::string> bytes = co_await reading;
        if (!bytes) {
            co_return ELoadResult::Missing;
        }
        const std::optional<std::string> text = unwrap(*bytes);
        if (!text) {
            co_return ELoadResult::Damaged;
        }
        _jsonHandler.Deserialize(*text, model);
    } catch (const std::exception&) {
        co_return ELoadResult::Damaged;
    }
    co_return ELoadResult::Loaded;
}

} // namespace Orvane::inline StorageDomain
