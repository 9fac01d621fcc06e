/*
 * Carries a pass from the changes it is given to a committed save. Begin moves the set forward in
 * memory, commits it through the journal and fills a queue; WriteNext empties that queue, and End
 * closes the pass only when nothing is pending. What is left to do is worked out by comparing the
 * digests an entry wants with those the disk holds, so a file that failed stays pending until a
 * later Begin queues it again.
 */
#include <algorithm>
#include <system_error>
#include <utility>

#include "framework/core/storage/damaged_path.h"
#include "framework/core/storage/save_folder.h"

// The passes of the save folder: what they write, in which order, and how the set changes.
namespace Orvane::inline StorageDomain {

bool SaveFolder::IsThere(const std::filesystem::path& path) const {
    try {
        return _disk.Exists(path);
    } catch (const std::exception&) {
        // Something that cannot even be looked at is in the way all the same.
        return true;
    }
}

// The last condition keeps Write from asking for bytes that are not held. A copy that failed no
// longer counts as work, so it cannot keep the pass open.
bool SaveFolder::NeedsCopy(const Entry& entry) const {
    return !entry.before.empty() && entry.copyOnDisk != entry.before && !entry.isCopyLost &&
           _bytes.contains(entry.before);
}

bool SaveFolder::NeedsWork(const Entry& entry) const {
    return (!entry.last.empty() && entry.onDisk != entry.last) || NeedsCopy(entry);
}

// A file without an entry counts as changed. Files of the set that are absent from the changes are
// not looked at, and keep their version.
bool SaveFolder::HasChange(const SaveJournal::Files& changes) const {
    return std::ranges::any_of(changes, [&](const auto& change) {
        const auto entry = _entries.find(change.first);
        return entry == _entries.end() || entry->second.last != Digest(change.second);
    });
}

SaveList SaveFolder::List() const {
    SaveList list{.pass = _pass};
    for (const auto& [name, entry] : _entries) {
        if (!entry.last.empty()) {
            list.files[name] = {entry.last, entry.before};
        }
    }
    return list;
}

// An open journal is work even when every file is right, since End still has to remove it.
bool SaveFolder::HasWork(const SaveJournal::Files& changes) const {
    return _isOpen || _listOnDisk.value_or(SaveList()) != List() || !Pending().empty() || HasChange(changes);
}

bool SaveFolder::WriteListFirst() {
    if (_isListHeld) {
        return true;
    }
    SaveList list = List();
    try {
        _disk.Replace(_folder / SaveList::FILE_NAME, list.Encode());
    } catch (const std::exception& error) {
        Fail(error);
        return false;
    }
    _listOnDisk = std::move(list);
    _isListHeld = true;
    return true;
}

bool SaveFolder::Begin(const SaveJournal::Files& changes, const std::vector<std::string>& order) {
    // This must come before the entries change, so that the list names the set as it was before
    // the pass. With a journal already open it is skipped.
    if (!_isOpen && !WriteListFirst()) {
        return false;
    }
    // Taken so that a refused journal can be undone. Bytes added meanwhile stay in _bytes until
    // Forget drops those that no entry names.
    const auto entries = _entries;
    const std::uint64_t pass = _pass;
    // A pass that only repairs, such as one that a start finishes, keeps the save before as it is.
    if (!_isOpen && HasChange(changes)) {
        // A new pass: what was the last save becomes the save before.
        ++_pass;
        // With last B and before A, a change to C gives last C and before B. If the pass to B is
        // still open, this is skipped: last becomes C and before stays A, as B was never a
        // finished save.
        for (auto& [name, entry] : _entries) {
            entry.before = entry.last;
            entry.isCopyLost = false;
        }
    }
    for (const auto& [name, bytes] : changes) {
        auto [entry, isNew] = _entries.try_emplace(name);
        if (isNew) {
            // Whatever is in the way was no part of the set.
            entry->second.onDisk = IsThere(_folder / name) ? std::string(UNKNOWN) : std::string();
        }
        entry->second.last = Digest(bytes);
        _bytes.try_emplace(entry->second.last, bytes);
    }
    SaveJournal journal{.list = List()};
    std::set<std::string> versions;
    // The journal carries the bytes of both versions of each pending file, so the pass can be
    // finished from it alone. A digest shared by several files or versions is stored once.
    for (const std::string& name : Pending()) {
        const Entry& entry = _entries.at(name);
        for (const std::string& digest : {entry.last, entry.before}) {
            if (!digest.empty() && versions.insert(digest).second) {
                journal.versions.push_back(_bytes.at(digest));
            }
        }
    }
    // Up to here only memory has changed; once the journal is in place the pass counts as
    // committed.
    try {
        _disk.Replace(_folder / SaveJournal::FILE_NAME, journal.Encode());
    } catch (const std::exception& error) {
        Fail(error);
        _entries = entries;
        _pass = pass;
        return false;
    }
    _isOpen = true;
    _isWriting = true;
    _toWrite.clear();
    const std::vector<std::string> pending = Pending();
    // Names in the order that need no work are passed over, and repeats are dropped: order C, A, C
    // with A, B and C pending queues C, A, B.
    const auto queue = [&](const std::string& name) {
        if (std::ranges::find(pending, name) != pending.end() && !IsQueued(name)) {
            _toWrite.push_back(name);
        }
    };
    std::ranges::for_each(order, queue);
    std::ranges::for_each(pending, queue);
    return true;
}

bool SaveFolder::IsQueued(std::string_view name) const {
    return std::ranges::find(_toWrite, name) != _toWrite.end();
}

std::optional<std::string> SaveFolder::WriteNext() {
    while (!_toWrite.empty()) {
        std::string name = _toWrite.front();
        // Removed before the attempt, so a failing file is tried once in this round and the loop
        // still ends.
        _toWrite.erase(_toWrite.begin());
        if (Write(name)) {
            return name;
        }
    }
    return std::nullopt;
}

std::vector<std::string> SaveFolder::Pending() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) {
        if (NeedsWork(entry)) {
            names.push_back(name);
        }
    }
    return names;
}

bool SaveFolder::Write(const std::string& name) {
    Entry& entry = _entries.at(name);
    const std::filesystem::path path = _folder / name;
    if (NeedsCopy(entry)) {
        try {
            if (!SetAsideIfUnknown(PreviousPath(path), entry.copyOnDisk)) {
                throw std::runtime_error(PreviousPath(path).string() + " is in the way");
            }
            // The bytes come from memory, not from the file, which may already hold something
            // else.
            _disk.Replace(PreviousPath(path), _bytes.at(entry.before));
            entry.copyOnDisk = entry.before;
        } catch (const std::exception& error) {
            // Costs this copy only: the file is still written.
            Fail(error);
            entry.isCopyLost = true;
        }
    }
    // Only the copy needed work, so the name still counts as written, even if that copy failed.
    if (entry.last.empty() || entry.onDisk == entry.last) {
        return true;
    }
    // Marking the version as unknown makes the next step set it aside instead of overwriting it.
    // If that fails, the mark stays and a later attempt tries again.
    if (std::exchange(entry.isKeptUntilWritten, false) && !entry.onDisk.empty()) {
        entry.onDisk = std::string(UNKNOWN);
    }
    if (!SetAsideIfUnknown(path, entry.onDisk)) {
        return false;
    }
    try {
        _disk.Replace(path, _bytes.at(entry.last));
        entry.onDisk = entry.last;
        _mustWrite.erase(name);
        return true;
    } catch (const std::exception& error) {
        Fail(error);
        return false;
    }
}

bool SaveFolder::End() {
    // Cleared even when the pass stays open, so another Begin is needed before more files are
    // written.
    _isWriting = false;
    _toWrite.clear();
    if (!_isOpen || !Pending().empty()) {
        return false;
    }
    try {
        // The list must land before the journal goes: the other way round, a kill in between would
        // leave new files beside a list that names the old ones.
        if (SaveList list = List(); list != _listOnDisk) {
            _disk.Replace(_folder / SaveList::FILE_NAME, list.Encode());
            _listOnDisk = std::move(list);
        }
        _isListHeld = true;
        // A power loss may undo renames that are not on the disk yet: the journal stays until they are.
        _disk.SyncFolder(_folder);
        _disk.Remove(_folder / SaveJournal::FILE_NAME);
    } catch (const std::exception& error) {
        Fail(error);
        return false;
    }
    _isOpen = false;
    // The same cause is reported again if it comes back after this pass.
    _reported.clear();
    Forget();
    return true;
}

// Runs only after the journal is gone. Versions that are neither the last save's nor the save
// before's lose their bytes, which keeps memory from growing with each pass.
void SaveFolder::Forget() {
    std::set<std::string, std::less<>> kept;
    for (const auto& [name, entry] : _entries) {
        kept.insert(entry.last);
        kept.insert(entry.before);
    }
    std::erase_if(_bytes, [&](const auto& version) { return !kept.contains(version.first); });
}

void SaveFolder::Fail(const std::exception& error) {
    // A full disk refuses each file of a pass alike: the first line names the cause and its file, once until a pass
    // lands.
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    if (_reported.insert(failure ? failure->code().message() : error.what()).second) {
        _report(error.what());
    }
}

} // namespace Orvane::inline StorageDomain
