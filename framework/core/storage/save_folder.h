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

/// The save folder as one set, and its one owner. A list names, by digest, the version of every file that belongs to
/// the last save and the one that belongs to the save before; each file keeps the latter as "<name>.previous". A pass
/// writes the journal first, then the copies and the files, then the list, and removes the journal: a start that finds
/// it finishes the pass, so that after a kill at any step the folder holds two whole saves.
///
/// A start takes, for each file, the newest version that loads whole and belongs to one committed save with the
/// others. When a file of the last save is lost, that is the whole save before. A file that the list does not name
/// belongs to no committed save. A list that names no version of a file that loads whole is older than the files, and
/// is no reason to drop them: the folder is then taken file by file, as one from an older build without a list, and
/// the first pass writes the list before anything else.
class SaveFolder {
public:
    static constexpr std::string_view PREVIOUS_SUFFIX = ".previous";

    /// Whether a file that no list vouches for can be loaded; `copy` is its previous copy, when there is one.
    using Check = std::function<bool(const std::string& name, std::string_view bytes, const std::string* copy)>;
    /// Hands each version found on the disk to a look before anything changes; `isListed` when the list vouches for it.
    using Visit = std::function<void(const std::string& name, std::string_view bytes, bool isListed)>;
    /// Loads a version into its model; `isFallback` for the save before's. True when it loads whole.
    using Loader = std::function<bool(std::string_view bytes, bool isFallback)>;
    /// Gets the text of a failed write, once for each text until a pass succeeds.
    using Report = std::function<void(const std::string& text)>;

    SaveFolder(IFileSystem& disk, std::filesystem::path folder, Report report);

    static std::filesystem::path PreviousPath(const std::filesystem::path& path);

    /// Reads the list, the journal and the files, and decides the version of each file that the start loads. Writes
    /// nothing.
    void Read(const Check& isReadable);
    void VisitVersions(const Visit& visit) const;

    /// Gives the model the newest version of the file that it loads: the start's, else the save before's. False when
    /// neither loads, and the model starts from the default. A file that the start did not know is read now. A version
    /// that the model cannot load is set aside before it is written again, so that a start before that still finds it.
    bool Take(const std::string& name, const Loader& load);
    /// Whether the version that the model got, or its default, is not what the file holds, so that the next pass must
    /// write it.
    bool MustWrite(const std::string& name) const { return _mustWrite.contains(name); }
    /// The files of which Take found no version that loads, each with whether the list vouched for one: as written.
    const std::map<std::string, bool, std::less<>>& Lost() const { return _lost; }
    /// Gives up every version of the file, which can never be loaded again: both are set aside, and it starts anew.
    void Forsake(const std::string& name);
    /// A line for what the start did, which Settle logs with the rest; after that, on its own. One about a file gives
    /// way to a later one about the same file.
    void Note(std::string text, const std::string& name = {});

    /// Sets aside what the start found damaged, finishes a pass that a journal left, and logs in one line what the
    /// start did. Never throws.
    void Settle();

    /// Whether a pass with these changes would write anything.
    bool HasWork(const SaveJournal::Files& changes) const;
    /// Commits a pass: the journal is written, and its files are queued, those named in `order` first. When a pass is
    /// still open, the changes join it. False when the disk refuses; nothing has changed then.
    bool Begin(const SaveJournal::Files& changes, const std::vector<std::string>& order = {});
    /// From Begin to End.
    bool IsWriting() const { return _isWriting; }
    bool IsQueued(std::string_view name) const;
    /// Writes the next file of the pass, its copy first, passing those that fail; a copy that cannot be written costs
    /// that copy only. Gives the name of the file written, none once the queue is empty.
    std::optional<std::string> WriteNext();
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
        /// The start did not know it, and a model took it by itself.
        bool isAdopted = false;
        /// The file holds a version that its model cannot load, and is set aside when the model is written.
        bool isKeptUntilWritten = false;
    };
    static constexpr std::string_view UNKNOWN = "?";

    /// The digest of what is there, keeping the bytes; empty when nothing, UNKNOWN when it cannot be read.
    std::string ReadVersion(const std::filesystem::path& path);
    /// Reads what the file and its copy hold into a new entry.
    Entry& ReadEntry(const std::string& name);
    std::optional<std::string> BytesOf(const std::string& digest) const;
    void TakeList(const SaveList& list);
    /// The files of which the list names no version that is there, though the file loads whole.
    std::vector<std::string> Outdated(const SaveList& list, const std::set<std::string>& names,
                                      const Check& isReadable);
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
    bool IsThere(const std::filesystem::path& path) const;
    /// False when it stays in the way.
    bool SetAsideIfUnknown(const std::filesystem::path& path, std::string& onDisk);
    /// The files that the open pass still has to write, in no set order.
    std::vector<std::string> Pending() const;
    /// False when the file could not be written.
    bool Write(const std::string& name);
    /// Writes the set's list before a pass when the disk has none that holds, an empty one for a new game, so that what
    /// the pass writes and a lost journal cannot vouch for is known as no part of any save.
    bool WriteListFirst();

    IFileSystem& _disk;
    const std::filesystem::path _folder;
    Report _report;
    std::map<std::string, Entry, std::less<>> _entries;
    /// Bytes by digest, of every version the set may still need.
    std::map<std::string, std::string, std::less<>> _bytes;
    std::uint64_t _pass = 0;
    /// What the disk holds, to be compared with the list that the set has now.
    std::optional<SaveList> _listOnDisk;
    /// The list on the disk holds for the set: the start took it, or a pass wrote it.
    bool _isListHeld = false;
    /// The start took its set from a list that holds, so a file there that it does not name is no part of any save.
    bool _isStartListed = false;
    /// Digests that the list or the journal named, of versions found on the disk or in the journal.
    std::set<std::string, std::less<>> _vouched;
    /// A journal on the disk that the start found, or that a pass wrote.
    bool _isOpen = false;
    bool _isWriting = false;
    /// The files of the pass that are left to write, in order.
    std::vector<std::string> _toWrite;
    bool _isGoingBack = false;
    bool _isListAside = false;
    bool _isJournalAside = false;
    bool _isSettled = false;
    std::set<std::string> _mustWrite;
    std::map<std::string, bool, std::less<>> _lost;
    /// What the start did, for its one line, and whether any of it is an error.
    std::vector<std::pair<std::string, std::string>> _notes;
    bool _isStartTroubled = false;
    bool _isTakenByHand = false;
    /// The causes logged since the last pass that landed: by their system error where they have one, not their text,
    /// which names the file.
    std::set<std::string, std::less<>> _reported;
};

} // namespace Orvane::inline StorageDomain
