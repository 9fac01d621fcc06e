#include "app/device_key.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Pellory {
namespace {

constexpr std::size_t DIGITS = 32;

std::string DamagedText(const std::filesystem::path& file, std::string_view why) {
    return fmt::format("{} {}: restore it, or delete it to start anew what the encrypted saves hold (they are kept)",
                       file.string(), why);
}

} // namespace

DeviceKey::DeviceKey(std::filesystem::path file, std::string newId) : _file(std::move(file)) {
    std::optional<std::string> read;
    try {
        read = DiskFileSystem().Read(_file);
    } catch (const std::exception& error) {
        // A folder, say: no id, and no missing one either.
        throw std::runtime_error(DamagedText(_file, fmt::format("cannot be read ({})", error.what())));
    }
    if (!read) {
        _id = std::move(newId);
        _isNew = true;
        return;
    }
    std::optional<std::string> id = Parse(*read);
    if (!id) {
        // An empty file is no missing one: it may have been emptied, and the saves still need the old id.
        throw std::runtime_error(DamagedText(_file, "is damaged"));
    }
    _id = *std::move(id);
    _isOnDisk = true;
}

std::optional<std::string> DeviceKey::Parse(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(SPACE) + 1, text.size()));
    std::string id(text);
    std::ranges::transform(id, id.begin(),
                           [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; });
    // Any other byte is damage: an id read wrong would make the encrypted saves unreadable.
    const bool isId = id.size() == DIGITS &&
                      std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return isId ? std::optional(id) : std::nullopt;
}

void DeviceKey::Keep(IFileSystem& disk) {
    if (!_isOnDisk) {
        disk.Replace(_file, _id + '\n');
        _isOnDisk = true;
    }
}

} // namespace Pellory
