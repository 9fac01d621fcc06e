#pragma once

#include <filesystem>
#include <string>

#include "framework/core/storage/i_save_key.h"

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
    /// What the IV is made from, if it is kept beside the saves. When it is new, the encrypted saves, which it cannot
    /// read, are set aside.
    virtual ISaveKey* SaveKey() const { return nullptr; }
};

} // namespace Orvane::inline StorageDomain
