#include "framework/core/storage/save_journal.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/stable_hash.h"
#include "engine/base/text.h"
#include "framework/core/storage/damaged_path.h"

// The file is a line with the checksum of the rest, then for each save: a line with its name, a line with its length,
// and its bytes.
namespace Orvane::inline StorageDomain {
namespace {

std::string Checksum(std::string_view bytes) {
    return fmt::format("{:016x}", StableHash(bytes));
}

std::string Encode(const SaveJournal::Files& files) {
    std::string body;
    for (const auto& [name, bytes] : files) {
        body += fmt::format("{}\n{}\n{}", name, bytes.size(), bytes);
    }
    return Checksum(body) + '\n' + body;
}

std::string_view TakeLine(std::string_view& bytes) {
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    return line;
}

/// Anything else could reach outside the folder, or a folder, or the journal itself.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name != SaveJournal::FILE_NAME &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::optional<SaveJournal::Files> Decode(std::string_view bytes) {
    if (const std::string_view checksum = TakeLine(bytes); checksum != Checksum(bytes)) {
        return std::nullopt;
    }
    SaveJournal::Files files;
    while (!bytes.empty()) {
        const std::string_view name = TakeLine(bytes);
        const auto length = static_cast<std::size_t>(ParseInt(TakeLine(bytes)).value_or(-1));
        if (length > bytes.size() || !IsPlainFileName(name)) {
            return std::nullopt;
        }
        files[std::string(name)] = bytes.substr(0, length);
        bytes.remove_prefix(length);
    }
    return files;
}

} // namespace

std::optional<std::string> SaveJournal::ReadOrSetAside(const std::filesystem::path& path) {
    try {
        return _disk.Read(path);
    } catch (const std::system_error&) {
        // Such as a folder in the way, which no write could replace.
        const std::filesystem::path keptPath = DamagedPath(_disk, path);
        _disk.Rename(path, keptPath);
        Log::Error("{} cannot be loaded; it is kept as {}", path.string(), keptPath.string());
        return std::nullopt;
    }
}

SaveJournal::SaveJournal(IFileSystem& disk, std::filesystem::path folder) : _disk(disk), _folder(std::move(folder)) {}

void SaveJournal::Replay(const Write& write) {
    const std::filesystem::path path = _folder / FILE_NAME;
    if (!_disk.Exists(path)) {
        return;
    }
    std::optional<Files> files;
    try {
        files = Decode(_disk.Read(path).value_or(""));
    } catch (const std::system_error&) {
        // Not a file that can be read, such as a folder: set aside like a damaged one.
    }
    if (files) {
        Log::Info("Completing a save that was interrupted");
        for (const auto& [name, bytes] : *files) {
            // Files that were already written keep their previous copy.
            if (ReadOrSetAside(_folder / name) != bytes) {
                write(name, bytes);
            }
        }
        _disk.Remove(path);
    } else {
        const std::filesystem::path keptPath = DamagedPath(_disk, path);
        _disk.Rename(path, keptPath);
        Log::Error("{} cannot be loaded; it is kept as {}", path.string(), keptPath.string());
    }
}

void SaveJournal::Record(Files unsaved) {
    // One file by itself is replaced whole anyway.
    if (!IsOnDisk() && unsaved.size() <= 1) {
        return;
    }
    if (unsaved.empty()) {
        _disk.Remove(_folder / FILE_NAME);
        _recorded.clear();
    } else if (!std::ranges::includes(_recorded, unsaved)) {
        _disk.Replace(_folder / FILE_NAME, Encode(unsaved));
        _recorded = std::move(unsaved);
    }
}

} // namespace Orvane::inline StorageDomain
