#pragma once

#include <filesystem>
#include <string>

#include "app/device_key.h"

namespace Pellory {

/// The folder of one player's saves, locked against other games and taking the log for as long as this lives.
class DataFolder {
public:
    /// Throws, having changed no save, when the folder is in use or cannot be written, or its device id is damaged.
    /// A folder that has no device id yet is given `newDeviceId`, which the first save writes.
    explicit DataFolder(const std::filesystem::path& path, const std::string& newDeviceId = RandomDeviceId());
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }
    DeviceKey& Key() { return _key; }

private:
    /// Released by the system when the process ends, so a crash leaves no stale lock.
    class Lock {
    public:
        explicit Lock(const std::filesystem::path& folder);
        Lock(const Lock&) = delete;
        ~Lock();

    private:
        int _descriptor;
    };

    static std::string RandomDeviceId();

    std::filesystem::path _path;
    Lock _lock;
    DeviceKey _key;
};

} // namespace Pellory
