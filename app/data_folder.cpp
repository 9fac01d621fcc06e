#include "app/data_folder.h"

#include <algorithm>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "game/pellory.h"

namespace Pellory {
namespace {

constexpr std::size_t DEVICE_ID_DIGITS = 32;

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

/// The form the game writes, give or take the case and the white space around it, which an editor or a copy by hand
/// may change. Any other byte is damage: an id read wrong would make the encrypted saves unreadable. None when the text
/// is no id.
std::optional<std::string> ParseDeviceId(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(SPACE) + 1, text.size()));
    std::string id(text);
    std::ranges::transform(id, id.begin(),
                           [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; });
    const bool isId = id.size() == DEVICE_ID_DIGITS &&
                      std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return isId ? std::optional(id) : std::nullopt;
}

/// A missing id is made anew, and written by the saves once they have taken it (see IStorageConfig::KeyFile), so that
/// a start that is refused writes nothing.
std::string ReadOrMakeDeviceId(const std::filesystem::path& file, const std::string& newDeviceId) {
    const std::optional<std::string> read = DiskFileSystem().Read(file);
    if (!read) {
        return newDeviceId;
    }
    if (std::optional<std::string> id = ParseDeviceId(*read)) {
        return *std::move(id);
    }
    // An empty file is no missing one: it may have been emptied, and the saves still need the old id.
    throw std::runtime_error(fmt::format(
        "{} is damaged: restore it, or delete it to start anew what the encrypted saves hold (they are kept)",
        file.string()));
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
    : _path(MakeWritableFolder(path)), _lock(_path), _deviceId(ReadOrMakeDeviceId(_path / "device-id", newDeviceId)) {
    Log::SetFile(_path / "pellory.log");
}

DataFolder::~DataFolder() {
    Log::SetFile({});
}

std::string DataFolder::RandomDeviceId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

} // namespace Pellory
