#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/file_system.h"

namespace Orvane::inline StorageDomain {

/// Writes the files of the save folder so that each keeps, as "<name>.previous", the whole version it had at the save
/// before. A file that is lost can then go back one save, and all that changed with it too. A save is every file
/// written between two calls of EndSave.
class SaveFolder {
public:
    static constexpr std::string_view PREVIOUS_SUFFIX = ".previous";

    SaveFolder(IFileSystem& disk, std::filesystem::path folder);

    static std::filesystem::path PreviousPath(const std::filesystem::path& path);

    /// Replaces a file whole. Its first write in a save first keeps what it held as its previous copy. Throws when the
    /// disk refuses, and leaves both copies whole.
    void Replace(const std::string& name, std::string_view bytes);

    /// Files that the save before wrote and this one did not have their previous copy brought up to date, so that every
    /// previous copy belongs to this save's predecessor. Throws when the disk refuses; the next call tries again.
    void EndSave();

    /// Names the files that the last save of an earlier run wrote, so that the first save of this run ends them.
    void SetLastSave(std::set<std::string> names) { _lastSave = std::move(names); }

private:
    /// Gives the previous copy what the file holds, unless it holds that already.
    void KeepCurrent(const std::string& name);

    IFileSystem& _disk;
    const std::filesystem::path _folder;
    std::set<std::string> _thisSave;
    std::set<std::string> _lastSave;
};

} // namespace Orvane::inline StorageDomain
