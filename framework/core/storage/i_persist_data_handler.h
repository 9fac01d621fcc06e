#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/task.h"
#include "framework/core/storage/i_storage_item.h"

namespace Orvane::inline StorageDomain {

enum class ELoadResult { Loaded, Missing, Damaged };

/// Writes and reads one model's file, hash-verified or encrypted. A failed save throws and leaves the old file whole.
/// A load never throws; it fills `model` on the main thread, and unless it gives Loaded the model must be discarded.
class IPersistDataHandler {
public:
    virtual ~IPersistDataHandler() = default;

    /// False for an empty path.
    virtual bool SaveData(const IStorageItem& data, const std::filesystem::path& path, std::string_view key) = 0;
    virtual Task<ELoadResult> LoadDataAsync(IStorageItem& model, std::filesystem::path path, std::string key) = 0;
    virtual Task<ELoadResult> LoadEncryptedDataAsync(IStorageItem& model, std::filesystem::path path, std::string key,
                                                     std::string iv) = 0;
    virtual bool SaveEncryptedData(const IStorageItem& data, const std::filesystem::path& path, std::string_view key,
                                   std::string_view iv) = 0;

    /// Like the loads above, from bytes already read, at once.
    virtual ELoadResult LoadBytes(IStorageItem& model, std::string_view bytes, bool isEncrypt, std::string_view key,
                                  std::string_view iv) = 0;

    /// The bytes that saving the model in its own format would write.
    virtual std::string Encode(const IStorageItem& data, std::string_view key, std::string_view iv) = 0;
    /// Whether a file's bytes pass their check and hold JSON, in either format, for a look before any model is asked.
    virtual bool IsReadable(std::string_view bytes, std::string_view key, std::string_view iv) = 0;
};

} // namespace Orvane::inline StorageDomain
