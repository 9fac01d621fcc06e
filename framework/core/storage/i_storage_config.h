#pragma once

#include <filesystem>
#include <string>

namespace Orvane::inline StorageDomain {

/// Where, how often and under which key the saves are written.
class IStorageConfig {
public:
    virtual ~IStorageConfig() = default;

    /// In seconds.
    virtual int SavingInterval() const = 0;
    /// 24 bytes.
    virtual std::string Key() const = 0;
    /// 16 bytes.
    virtual std::string IV() const = 0;
    virtual std::string PersistStorageName() const = 0;
    virtual std::filesystem::path StorageDataPath() const = 0;
    /// The file that the IV is made from, for a refused start to name.
    virtual std::filesystem::path KeyFile() const { return StorageDataPath() / "device-id"; }
};

} // namespace Orvane::inline StorageDomain
