#pragma once

#include <functional>

#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_cryptography_handler.h"
#include "framework/core/storage/i_persist_data_handler.h"
#include "framework/core/storage/i_storage_serialization_handler.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline StorageDomain {

/// Save models on the disk. Workers only fetch the bytes; checking and reading them is quick and stays on this thread.
class FileHandler final : public IPersistDataHandler, public Trackable {
public:
    using Dependencies = Needs<IStorageSerializationHandler&, ICryptographyHandler*, Engine&>;
    FileHandler(IStorageSerializationHandler& jsonHandler, const ICryptographyHandler* cryptographyHandler,
                Engine& engine);

    bool SaveData(const IStorageItem& data, const std::filesystem::path& path, std::string_view key) override;
    Task<ELoadResult> LoadDataAsync(IStorageItem& model, std::filesystem::path path, std::string key) override;
    Task<ELoadResult> LoadEncryptedDataAsync(IStorageItem& model, std::filesystem::path path, std::string key,
                                             std::string iv) override;
    ELoadResult LoadBytes(IStorageItem& model, std::string_view bytes, bool isEncrypt, std::string_view key,
                          std::string_view iv) override;
    bool SaveEncryptedData(const IStorageItem& data, const std::filesystem::path& path, std::string_view key,
                           std::string_view iv) override;
    std::string Encode(const IStorageItem& data, std::string_view key, std::string_view iv) override;
    bool IsReadable(std::string_view bytes, std::string_view key, std::string_view iv) override;

private:
    /// Gives the JSON text that a file's bytes hold, or none when they fail their check.
    using Unwrap = std::function<std::optional<std::string>(std::string_view bytes)>;

    Task<ELoadResult> Load(IStorageItem& model, Task<std::optional<std::string>> reading, Unwrap unwrap);
    ELoadResult Read(IStorageItem& model, std::string_view bytes, const Unwrap& unwrap, bool isEncrypt);
    /// A wrong initialisation vector garbles the first block alone, which may still read as JSON: a field name then
    /// comes out as one that the model does not have.
    bool HasOnlyItsFields(const IStorageItem& model, std::string_view text);
    Unwrap Unhash(std::string key) const;
    Unwrap Decrypt(std::string key, std::string iv) const;
    std::string Hashed(const IStorageItem& data, std::string_view key) const;
    std::string Encrypted(const IStorageItem& data, std::string_view key, std::string_view iv) const;

    IStorageSerializationHandler& _jsonHandler;
    const ICryptographyHandler& _cryptoHandler;
    Engine& _engine;
};

} // namespace Orvane::inline StorageDomain
