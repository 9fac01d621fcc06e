#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::inline StorageDomain {

/// The save files of the set: a plain, short name of letters, digits, '_', '-' and '.', that is no copy, no damaged
/// file, no temporary file, neither the journal nor the list.
bool IsSaveFileName(std::string_view name);

/// The digest by which the list knows a version of a file: 16 hexadecimal digits.
std::string Digest(std::string_view bytes);

/// Which bytes of each file belong to the last save and which to the save before, by digest. An empty digest means
/// that the file was not in that save.
struct SaveList {
    static constexpr std::string_view FILE_NAME = "SaveList.bin";

    struct Versions {
        std::string last;
        std::string before;
        bool operator==(const Versions&) const = default;
    };

    /// Counts the passes, so that a journal older than the list is known for one.
    std::uint64_t pass = 0;
    std::map<std::string, Versions, std::less<>> files;

    bool operator==(const SaveList&) const = default;

    /// A line with the checksum of the rest, a line with the pass, then a line for each file: its name and both
    /// digests, "-" for none.
    std::string Encode() const;
    /// None unless every line is whole and every name a save file's.
    static std::optional<SaveList> Decode(std::string_view bytes);
};

/// Makes a save of several files all or nothing. A purchase or a renovation changes several models, and a game that was
/// killed between two of their files would wake up with the price paid and the goods missing. So the new list and the
/// new content of the files first go into one file, the commit point of the pass, which stays until the pass is done
/// and lets the next start finish it.
struct SaveJournal {
    static constexpr std::string_view FILE_NAME = "Journal.bin";

    /// Bytes by file name.
    using Files = std::map<std::string, std::string, std::less<>>;

    /// The list of the pass; none in a journal of a build that kept no list, which names its files instead.
    std::optional<SaveList> list;
    /// With a list: every version that the pass writes, its copies too, each known by its digest.
    std::vector<std::string> versions;
    /// Without a list: the files that the pass writes.
    Files files;

    /// A line with the checksum of the rest, then records of three lines each: a name, a length and that many bytes.
    /// A journal with a list has the list as "#list" first, then each version as "#version".
    std::string Encode() const;
    /// None for a journal that is cut, names anything but a save file, or holds bytes that its list does not name.
    static std::optional<SaveJournal> Decode(std::string_view bytes);
};

} // namespace Orvane::inline StorageDomain
