#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/file_system.h"
#include "framework/core/storage/save_journal.h"

namespace Orvane::inline StorageDomain {

/// The save folder as one set. A list names, by digest, the version of every file that belongs to the last save and
/// the one that belongs to the save before; each file keeps the latter as "<name>.previous". A pass writes the journal
/// first, then the copies and the files, then the list, and removes the journal: a start that finds it finishes the
/// pass, so that after a kill at any step the folder holds two whole saves. When a file of the last save is lost, the
/// start takes the whole save before, from whichever version of each file matches it. A folder without a list, from
/// an older build, is taken file by file, and its first pass writes the whole set.
class SaveFolder {
public:
    static constexpr std::string_view PREVIOUS_SUFFIX = ".previous";

    /// Whether a file that no list vouches for can be loaded; `copy` is its previous copy, when there is one.
    using Check = std::function<bool(const std::string& name, std::string_view bytes, const std::string* copy)>;
    /// Hands each version found on the disk to a look before anything changes; `isListed` when the list vouches for it.
    using Visit = std::function<void(const std::string& name, std::string_view bytes, bool isListed)>;
    /// Gets the text of a failed write, once for each text until a pass succeeds.
    using Report = std::function<void(const std::string& text)>;

    SaveFolder(IFileSystem& disk, std::filesystem::path folder, Report report);

    static std::filesystem::path PreviousPath(const std::filesystem::path& path);

    /// Reads the list, the journal and the files, and decides the version of each file that the start loads. Writes
    /// nothing.
    void Read(const Check& isReadable);
    void VisitVersions(const Visit& visit) const;
    /// Sets aside what Read found damaged, and finishes a pass that a journal left. Never throws.
    void Settle();

    /// The bytes of the last save, or none when the file is not in it. A file that the start did not know is read now.
    std::optional<std::string> Load(const std::string& name);
    /// The version of the save before, when it differs from the last.
    std::optional<std::string> Before(const std::string& name) const;
    /// The version that Load gave cannot be loaded after all; ask Before first. One that the start did not know is set
    /// aside now; one of the set stays, so that the next start still finds it, until the model's next write, which the
    /// next pass makes even when the model does not change.
    void Damaged(const std::string& name);
    bool MustWrite(const std::string& name) const { return _mustWrite.contains(name); }

    /// Whether a pass with these changes would write anything.
    bool HasWork(const SaveJournal::Files& changes) const;
    /// Commits a pass: the journal is written. When a pass is still open, the changes join it. False when the disk
    /// refuses; nothing has changed then.
    bool Begin(const SaveJournal::Files& changes);
    /// The files that the open pass still has to write, in no set order.
    std::vector<std::string> Pending() const;
    /// Writes one file of the open pass, its copy first. False when its file could not be written; a copy that cannot
    /// be written costs that copy only.
    bool Write(const std::string& name);
    /// Once every file is written: the list, then the journal goes. False when the pass stays open.
    bool End();

private:
    struct Entry {
        /// Digests of the versions of the set; empty when the file is not in that save.
        std::string last;
        std::string before;
        /// Digests of what the file and its copy hold; empty for nothing, UNKNOWN for what must be set aside first.
        std::string onDisk;
        std::string copyOnDisk;
        /// The copy failed in this pass, and is not tried again before the next.
        bool isCopyLost = false;
    };
    static constexpr std::string_view UNKNOWN = "?";

    /// The digest of what is there, keeping the bytes; empty when nothing, UNKNOWN when it cannot be read.
    std::string ReadVersion(const std::filesystem::path& path);
    void ReadFromList(const SaveList& list, const SaveJournal::Files& written);
    void Synthesize(const std::set<std::string>& names, const SaveJournal::Files& written, const Check& isReadable);
    /// When a file of the last save is lost, the save before becomes the last one.
    void GoBackIfLost();
    void Forget();
    SaveList List() const;
    /// Whether the copy still has to be brought to the save before's version.
    bool NeedsCopy(const Entry& entry) const;
    bool NeedsWork(const Entry& entry) const;
    /// Whether any of these bytes differ from the last save's.
    bool HasChange(const SaveJournal::Files& changes) const;
    void Fail(const std::exception& error);
    /// Whether the list on the disk names this version of the file.
    bool IsListedOnDisk(const std::string& name, const std::string& digest) const;
    /// False when it stays in the way.
    bool SetAsideIfUnknown(const std::filesystem::path& path, std::string& onDisk);

    IFileSystem& _disk;
    const std::filesystem::path _folder;
    Report _report;
    std::map<std::string, Entry, std::less<>> _entries;
    /// Bytes by digest, of every version the set may still need.
    std::map<std::string, std::string, std::less<>> _bytes;
    std::uint64_t _pass = 0;
    /// What the disk holds, to be compared with the list that the set has now.
    std::optional<SaveList> _listOnDisk;
    /// Digests that the list or the journal named, of versions found on the disk.
    std::set<std::string> _vouched;
    /// A journal on the disk that the start found, or that a pass wrote.
    bool _isOpen = false;
    bool _isGoingBack = false;
    /// The line that says how the start went back, but for what it kept.
    std::string _wayBack;
    bool _isListAside = false;
    bool _isJournalAside = false;
    std::set<std::string> _mustWrite;
    /// Files that the start did not know, which Load took one by one.
    std::set<std::string> _adopted;
    std::set<std::string, std::less<>> _reported;
};

} // namespace Orvane::inline StorageDomain
