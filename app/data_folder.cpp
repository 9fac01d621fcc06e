#include "app/data_folder.h"

#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "game/pellory.h"

namespace Pellory {
namespace {

[[noreturn]] void FailToWrite(const std::filesystem::path& folder, std::error_code error) {
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::filesystem::path MakeWritableFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = std::filesystem::absolute(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        FailToWrite(folder, error);
    }
    // The saves lie one level down. Better to refuse now than to lose an evening's play.
    for (const std::filesystem::path& needed : {folder, folder / "0_Storage"}) {
        if (access(needed.c_str(), R_OK | W_OK | X_OK) != 0 && errno != ENOENT) {
            FailToWrite(needed, LastError());
        }
    }
    return folder;
}

/// The log is the folder's from here on, so that a refusal of the id is kept in it too.
DeviceKey OpenKey(const std::filesystem::path& folder, std::string newId) {
    Log::SetFile(folder / "pellory.log");
    return DeviceKey(folder / "device-id", std::move(newId));
}

} // namespace

DataFolder::Lock::Lock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        FailToWrite(folder, LastError());
    }
    // A file system without locks is no reason to refuse.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw std::runtime_error("Another game is already using the data folder " + folder.string());
    }
}

DataFolder::Lock::~Lock() {
    close(_descriptor);
}

DataFolder::DataFolder(const std::filesystem::path& path, const std::string& newDeviceId)
    : _path(MakeWritableFolder(path)), _lock(_path), _key(OpenKey(_path, newDeviceId)) {}

DataFolder::~DataFolder() {
    Log::SetFile({});
}

std::string DataFolder::RandomDeviceId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

} // namespace Pellory
