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
    /// The file that the IV is made from, if any. A start that finds none takes the IV as new: the encrypted saves,
    /// which it cannot read, are set aside, and KeyFileText is written there.
    virtual std::filesystem::path KeyFile() const { return {}; }
    virtual std::string KeyFileText() const { return {}; }
};

} // namespace Orvane::inline StorageDomain
