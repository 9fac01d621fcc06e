#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/file_system.h"

namespace Orvane::inline StorageDomain {

/// Makes a save of several files all or nothing. A purchase or a renovation changes several models, and a game that was
/// killed between two of their files would wake up with the price paid and the goods missing. So the new content of all
/// of them first goes into one file, which stays until the last is written, and lets the next start finish the job.
class SaveJournal {
public:
    static constexpr std::string_view FILE_NAME = "Journal.bin";

    /// Bytes by file name.
    using Files = std::map<std::string, std::string>;

    /// Replaces a file of the folder whole.
    using Write = std::function<void(const std::string& name, std::string_view bytes)>;

    SaveJournal(IFileSystem& disk, std::filesystem::path folder);

    /// Completes the save that the last run left unfinished, with `write`. A journal that cannot be read, or names
    /// anything but a plain file name of the folder, is set aside. When the disk refuses, it throws and keeps the
    /// journal.
    void Replay(const Write& write);

    /// Call with all that is unsaved before writing any of it, and again afterwards. Throws when the disk refuses.
    void Record(Files unsaved);

    /// While it is, a file that was written without being recorded would be set back by the next start.
    bool IsOnDisk() const { return !_recorded.empty(); }

private:
    std::optional<std::string> ReadOrSetAside(const std::filesystem::path& path);

    IFileSystem& _disk;
    const std::filesystem::path _folder;
    Files _recorded;
};

} // namespace Orvane::inline StorageDomain
