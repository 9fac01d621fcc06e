#include "framework/core/storage/save_folder.h"

#include <algorithm>
#include <utility>

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "framework/core/storage/damaged_path.h"

namespace Orvane::inline StorageDomain {
namespace {

struct Found {
    bool isThere = false;
    /// None for something that is there and cannot be read, such as a folder.
    std::optional<std::string> bytes;
};

Found TryRead(IFileSystem& disk, const std::filesystem::path& path) {
    try {
        std::optional<std::string> bytes = disk.Read(path);
        return {bytes.has_value(), std::move(bytes)};
    } catch (const std::exception&) {
        return {true, std::nullopt};
    }
}

} // namespace

SaveFolder::SaveFolder(IFileSystem& disk, std::filesystem::path folder, Report report)
    : _disk(disk), _folder(std::move(folder)), _report(std::move(report)) {}

std::filesystem::path SaveFolder::PreviousPath(const std::filesystem::path& path) {
    return path.string() + std::string(PREVIOUS_SUFFIX);
}

std::string SaveFolder::ReadVersion(const std::filesystem::path& path) {
    Found found = TryRead(_disk, path);
    if (!found.isThere) {
        return {};
    }
    if (!found.bytes) {
        return std::string(UNKNOWN);
    }
    std::string digest = Digest(*found.bytes);
    _bytes.try_emplace(digest, std::move(*found.bytes));
    return digest;
}

SaveFolder::Entry& SaveFolder::ReadEntry(const std::string& name) {
    Entry& entry = _entries[name];
    entry.onDisk = ReadVersion(_folder / name);
    entry.copyOnDisk = ReadVersion(PreviousPath(_folder / name));
    return entry;
}

std::optional<std::string> SaveFolder::BytesOf(const std::string& digest) const {
    const auto bytes = _bytes.find(digest);
    return bytes != _bytes.end() ? std::optional(bytes->second) : std::nullopt;
}

void SaveFolder::Read(const Check& isReadable) {
    std::set<std::string> names;
    try {
        for (std::string name : _disk.List(_folder)) {
            if (name.ends_with(PREVIOUS_SUFFIX)) {
                name.resize(name.size() - PREVIOUS_SUFFIX.size());
            }
            if (IsSaveFileName(name)) {
                names.insert(std::move(name));
            }
        }
    } catch (const std::exception& error) {
        Log::Error("{} cannot be listed: {}", _folder.string(), error.what());
    }

    std::optional<SaveList> list;
    if (const Found found = TryRead(_disk, _folder / SaveList::FILE_NAME); found.isThere) {
        list = SaveList::Decode(found.bytes.value_or(""));
        _isListAside = !list;
    }
    std::optional<SaveJournal> journal;
    if (const Found found = TryRead(_disk, _folder / SaveJournal::FILE_NAME); found.isThere) {
        journal = SaveJournal::Decode(found.bytes.value_or(""));
        _isJournalAside = !journal;
        _isOpen = journal.has_value();
    }
    // Only an older build writes a journal without a list, and it writes no list either.
    if (journal && list && !journal->list) {
        _isJournalAside = true;
        _isOpen = false;
        journal.reset();
    }
    // One that the list has overtaken is done already.
    if (journal && list && journal->list->pass < list->pass) {
        journal.reset();
    }
    _listOnDisk = list;
    const std::optional<SaveList>& truth = journal && journal->list ? journal->list : list;
    if (!truth) {
        const SaveJournal::Files written = journal ? journal->files : SaveJournal::Files();
        for (const auto& [name, bytes] : written) {
            names.insert(name);
        }
        Synthesize(names, written, isReadable);
        GoBackIfLost();
        return;
    }
    _pass = truth->pass;
    for (const std::string& bytes : journal ? journal->versions : std::vector<std::string>()) {
        _bytes.try_emplace(Digest(bytes), bytes);
    }
    TakeList(*truth);
    if (const std::vector<std::string> outdated = Outdated(*truth, names, isReadable); !outdated.empty()) {
        // A build without lists wrote them since, or a folder was put back by hand.
        Note(
            fmt::format("{} names no version of {} that is there, though it loads whole: the list is older than the "
                        "files, so the start takes each file by itself",
                        journal ? SaveJournal::FILE_NAME : SaveList::FILE_NAME, fmt::join(outdated, ", ")));
        _isStartTroubled = true;
        if (journal) {
            _isJournalAside = true;
            _isOpen = false;
        }
        for (const auto& [name, versions] : truth->files) {
            names.insert(name);
        }
        _entries.clear();
        _vouched.clear();
        Synthesize(names, {}, isReadable);
    } else {
        _isListHeld = true;
        _isStartListed = true;
    }
    GoBackIfLost();
}

void SaveFolder::TakeList(const SaveList& list) {
    for (const auto& [name, versions] : list.files) {
        Entry& entry = ReadEntry(name);
        entry.last = versions.last;
        entry.before = versions.before;
        for (const std::string* digest : {&entry.last, &entry.before}) {
            if (!digest->empty() && _bytes.contains(*digest)) {
                _vouched.insert(*digest);
            }
        }
    }
}

std::vector<std::string> SaveFolder::Outdated(const SaveList& list, const std::set<std::string>& names,
                                              const Check& isReadable) {
    const auto loads = [&](const std::string& name, const std::string& digest, const std::string* copy) {
        const auto bytes = _bytes.find(digest);
        return bytes != _bytes.end() && !_vouched.contains(digest) && isReadable(name, bytes->second, copy);
    };
    // Only the file: a copy that a lost copy write left older says nothing about the list.
    const auto loadsWhole = [&](const std::string& name, const std::string& onDisk, const std::string& copyOnDisk) {
        const auto copy = _bytes.find(copyOnDisk);
        return loads(name, onDisk, copy != _bytes.end() ? &copy->second : nullptr);
    };
    std::vector<std::string> outdated;
    bool isAnyThere = false;
    for (const auto& [name, entry] : _entries) {
        const bool isThere = _vouched.contains(entry.last) || _vouched.contains(entry.before);
        isAnyThere |= isThere;
        if (!isThere && loadsWhole(name, entry.onDisk, entry.copyOnDisk)) {
            outdated.push_back(name);
        }
    }
    // A list that names nothing of what is there belongs to another folder, whatever it names.
    if (!isAnyThere) {
        for (const std::string& name : names) {
            if (!list.files.contains(name) &&
                loadsWhole(name, ReadVersion(_folder / name), ReadVersion(PreviousPath(_folder / name)))) {
                outdated.push_back(name);
            }
        }
    }
    return outdated;
}

void SaveFolder::Synthesize(const std::set<std::string>& names, const SaveJournal::Files& written,
                            const Check& isReadable) {
    for (const std::string& name : names) {
        Entry& entry = ReadEntry(name);
        // Newest first: what an unfinished save was writing, the file, its copy.
        std::vector<std::string> versions;
        if (const auto found = written.find(name); found != written.end()) {
            versions.push_back(Digest(found->second));
            _bytes.try_emplace(versions.back(), found->second);
        }
        versions.push_back(entry.onDisk);
        versions.push_back(entry.copyOnDisk);
        const auto readable = [&](const std::string& digest, const std::string* copy) {
            const auto bytes = _bytes.find(digest);
            return bytes != _bytes.end() && isReadable(name, bytes->second, copy);
        };
        const auto copy = _bytes.find(entry.copyOnDisk);
        const std::string* copyBytes = copy != _bytes.end() && versions.size() == 2 ? &copy->second : nullptr;
        const auto older = std::find_if(versions.begin() + 1, versions.end(),
                                        [&](const std::string& digest) { return readable(digest, nullptr); });
        const std::string before = older != versions.end() ? *older : std::string();
        if (readable(versions.front(), copyBytes)) {
            entry.last = versions.front();
            entry.before = before.empty() ? entry.last : before;
        } else if (!entry.copyOnDisk.empty() || versions.size() == 3) {
            // Lost beside an older version: the whole save goes back.
            entry.last = std::string(UNKNOWN);
            entry.before = before;
        }
        if (entry.last.empty()) {
            // A stray, or a file that only the first save wrote: no save before to go back to, so its model decides.
            _entries.erase(name);
        }
    }
}

void SaveFolder::GoBackIfLost() {
    std::vector<std::string> lost;
    for (const auto& [name, entry] : _entries) {
        if (!entry.last.empty() && !_bytes.contains(entry.last)) {
            lost.push_back(name);
        }
    }
    if (lost.empty()) {
        return;
    }
    // Every file as the list's save before left it is a save taken back by hand.
    const bool isByHand =
        _isStartListed && !_isOpen && std::ranges::all_of(_entries, [](const auto& entry) {
            return entry.second.onDisk == entry.second.before || entry.second.onDisk == entry.second.last;
        });
    // A newer file beside an older one could pay a reward twice, or give a wallet to the wrong restaurant.
    _isGoingBack = true;
    std::vector<std::string> restored;
    std::vector<std::string> defaulted;
    std::vector<std::string> newer;
    for (auto& [name, entry] : _entries) {
        if (entry.last.empty()) {
            continue;
        }
        if (!entry.before.empty() && !_bytes.contains(entry.before)) {
            defaulted.push_back(name);
            entry.before.clear();
        } else if (entry.before.empty()) {
            newer.push_back(name);
        } else if (entry.before != entry.last) {
            restored.push_back(name);
        }
        entry.last = entry.before;
    }
    if (isByHand) {
        _isTakenByHand = true;
        Note("The save folder holds the save before, which the start takes");
        return;
    }
    _isStartTroubled = true;
    std::vector<std::string> parts;
    if (!restored.empty()) {
        parts.push_back(fmt::format("{} from {}", fmt::join(restored, ", "),
                                    restored.size() == 1 ? "its previous copy" : "their previous copies"));
    }
    if (!newer.empty()) {
        parts.push_back(fmt::format("{} left out, since the save before had {}", fmt::join(newer, ", "),
                                    newer.size() == 1 ? "no such file" : "none of them"));
    }
    if (!defaulted.empty()) {
        parts.push_back(fmt::format("{} from the default, since no copy holds {}", fmt::join(defaulted, ", "),
                                    defaulted.size() == 1 ? "it" : "them"));
    }
    Note(fmt::format("{} cannot be loaded, so the start goes back to the save before{}{}", fmt::join(lost, ", "),
                     parts.empty() ? "" : ": ", fmt::join(parts, "; ")));
}

void SaveFolder::VisitVersions(const Visit& visit) const {
    for (const auto& [name, entry] : _entries) {
        for (const std::string* digest : {&entry.onDisk, &entry.copyOnDisk}) {
            if (const auto bytes = _bytes.find(*digest); bytes != _bytes.end()) {
                visit(name, bytes->second, _vouched.contains(*digest));
            }
        }
    }
}

bool SaveFolder::SetAsideIfUnknown(const std::filesystem::path& path, std::string& onDisk) {
    if (onDisk != UNKNOWN) {
        return true;
    }
    if (!SetAside(_disk, path)) {
        return false;
    }
    onDisk.clear();
    return true;
}

void SaveFolder::Note(std::string text, const std::string& name) {
    if (_isSettled) {
        Log::Error("{}", text);
        return;
    }
    if (!name.empty()) {
        std::erase_if(_notes, [&](const auto& note) { return note.first == name; });
    }
    _notes.emplace_back(name, std::move(text));
}

void SaveFolder::Settle() {
    if (_isSettled) {
        return;
    }
    std::vector<std::string> kept;
    const auto setAside = [&](const std::filesystem::path& path) {
        const std::optional<std::filesystem::path> keptPath = SetAside(_disk, path, false);
        if (keptPath) {
            kept.push_back(keptPath->filename().string());
        }
        return keptPath.has_value();
    };
    for (const auto& [isAside, name] :
         {std::pair{_isListAside, SaveList::FILE_NAME}, {_isJournalAside, SaveJournal::FILE_NAME}}) {
        if (isAside && setAside(_folder / name)) {
            _isStartTroubled = true;
        }
    }
    for (auto& [name, entry] : _entries) {
        // Damaged, cannot be read, or newer than the save that the start took: kept, never overwritten.
        const auto settle = [&](const std::filesystem::path& path, std::string& onDisk) {
            if (onDisk.empty() || onDisk == entry.last || onDisk == entry.before) {
                return;
            }
            onDisk = std::string(UNKNOWN);
            if (setAside(path)) {
                onDisk.clear();
            }
        };
        if (!entry.isKeptUntilWritten) {
            settle(_folder / name, entry.onDisk);
        }
        // A copy that an unfinished save had yet to bring up to date holds a version that the list on the disk names:
        // it is merely replaced, unless the start needed it. Any other copy is damaged, and kept.
        if (_isGoingBack || !IsListedOnDisk(name, entry.copyOnDisk)) {
            settle(PreviousPath(_folder / name), entry.copyOnDisk);
        }
    }
    std::vector<std::string> notes;
    for (const auto& [name, text] : _notes) {
        notes.push_back(text);
    }
    if (!kept.empty()) {
        notes.push_back(fmt::format("{}: {}", notes.empty() ? "Kept aside" : "kept aside", fmt::join(kept, ", ")));
    }
    if (!notes.empty()) {
        const std::string line = fmt::format("{}", fmt::join(notes, "; "));
        // Going back by hand leaves the files that only the last save had, which are kept but no fault.
        if (_isStartTroubled || (!kept.empty() && !_isTakenByHand)) {
            Log::Error("{}", line);
        } else {
            Log::Info("{}", line);
        }
    }
    _notes.clear();
    _isSettled = true;
    Forget();
    // A start finishes what a journal began, and needs no more: the first pass writes the rest.
    if (_isOpen && Begin({})) {
        for (const std::string& name : Pending()) {
            Write(name);
        }
        End();
    }
}

bool SaveFolder::IsListedOnDisk(const std::string& name, const std::string& digest) const {
    if (!_listOnDisk) {
        return false;
    }
    const auto listed = _listOnDisk->files.find(name);
    return listed != _listOnDisk->files.end() && (digest == listed->second.last || digest == listed->second.before);
}

bool SaveFolder::IsVouched(std::string_view bytes) const {
    return _vouched.contains(Digest(bytes));
}

bool SaveFolder::Take(const std::string& name, const Loader& load) {
    auto found = _entries.find(name);
    if (found == _entries.end()) {
        // Not known at the start, such as a file put there since.
        Entry& entry = ReadEntry(name);
        entry.isAdopted = true;
        if (_isStartListed) {
            // Written first by a pass whose journal is lost: no part of any save, or a reward could be paid twice.
            for (std::string* onDisk : {&entry.onDisk, &entry.copyOnDisk}) {
                *onDisk = onDisk->empty() ? std::string() : std::string(UNKNOWN);
            }
            if (!entry.onDisk.empty() || !entry.copyOnDisk.empty()) {
                _isStartTroubled = true;
                Note(fmt::format("{} is named by no save of {}, so it starts from the default", name,
                                 SaveList::FILE_NAME));
            }
            if (_isSettled) {
                SetAsideIfUnknown(_folder / name, entry.onDisk);
                SetAsideIfUnknown(PreviousPath(_folder / name), entry.copyOnDisk);
            }
        } else {
            // Taken file by file.
            entry.last = entry.onDisk == UNKNOWN ? std::string() : entry.onDisk;
            entry.before = entry.copyOnDisk == UNKNOWN ? std::string() : entry.copyOnDisk;
            if (_isSettled) {
                SetAsideIfUnknown(_folder / name, entry.onDisk);
            }
        }
        found = _entries.find(name);
    }
    Entry& entry = found->second;
    const std::optional<std::string> last = BytesOf(entry.last);
    if (last && load(*last, false)) {
        return true;
    }
    const std::optional<std::string> before = entry.before != entry.last ? BytesOf(entry.before) : std::nullopt;
    if (last) {
        // Damage that only the model finds. A file of the set stays until the model is written again, so that a start
        // before that still finds it; one that the start did not know is set aside at once.
        if (entry.isAdopted) {
            if (entry.onDisk == entry.last) {
                entry.onDisk = std::string(UNKNOWN);
            }
            if (_isSettled) {
                SetAsideIfUnknown(_folder / name, entry.onDisk);
            }
            entry.last.clear();
        } else {
            entry.isKeptUntilWritten = entry.onDisk == entry.last;
            _mustWrite.insert(name);
            entry.last = entry.before;
        }
    }
    _isStartTroubled |= last || before;
    if (before && load(*before, true)) {
        Note(fmt::format("{} comes from its previous copy, and the other files from the last save", name), name);
        return true;
    }
    if (last || before) {
        Note(fmt::format("{} cannot be loaded, nor its copy, so it starts from the default", name), name);
    }
    return false;
}

void SaveFolder::Forsake(const std::string& name) {
    Entry& entry = _entries[name];
    entry.last.clear();
    entry.before.clear();
    for (std::string* onDisk : {&entry.onDisk, &entry.copyOnDisk}) {
        *onDisk = onDisk->empty() ? std::string() : std::string(UNKNOWN);
    }
    entry.isKeptUntilWritten = false;
    _mustWrite.erase(name);
    std::erase_if(_notes, [&](const auto& note) { return note.first == name; });
}

bool SaveFolder::NeedsCopy(const Entry& entry) const {
    return !entry.before.empty() && entry.copyOnDisk != entry.before && !entry.isCopyLost &&
           _bytes.contains(entry.before);
}

bool SaveFolder::NeedsWork(const Entry& entry) const {
    return (!entry.last.empty() && entry.onDisk != entry.last) || NeedsCopy(entry);
}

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

bool SaveFolder::HasWork(const SaveJournal::Files& changes) const {
    return _isOpen || _listOnDisk.value_or(SaveList()) != List() || !Pending().empty() || HasChange(changes);
}

bool SaveFolder::WriteListFirst() {
    SaveList list = List();
    if (_isListHeld || list.files.empty()) {
        return true;
    }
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

bool SaveFolder::Begin(const SaveJournal::Files& changes) {
    if (!_isOpen && !WriteListFirst()) {
        return false;
    }
    const auto entries = _entries;
    const std::uint64_t pass = _pass;
    // A pass that only repairs, such as one that a start finishes, keeps the save before as it is.
    if (!_isOpen && HasChange(changes)) {
        // A new pass: what was the last save becomes the save before.
        ++_pass;
        for (auto& [name, entry] : _entries) {
            entry.before = entry.last;
            entry.isCopyLost = false;
        }
    }
    for (const auto& [name, bytes] : changes) {
        auto [entry, isNew] = _entries.try_emplace(name);
        if (isNew) {
            // Whatever is in the way was no part of the set.
            entry->second.onDisk = TryRead(_disk, _folder / name).isThere ? std::string(UNKNOWN) : std::string();
        }
        entry->second.last = Digest(bytes);
        _bytes.try_emplace(entry->second.last, bytes);
    }
    SaveJournal journal{.list = List()};
    std::set<std::string> versions;
    for (const std::string& name : Pending()) {
        const Entry& entry = _entries.at(name);
        for (const std::string& digest : {entry.last, entry.before}) {
            if (!digest.empty() && versions.insert(digest).second) {
                journal.versions.push_back(_bytes.at(digest));
            }
        }
    }
    try {
        _disk.Replace(_folder / SaveJournal::FILE_NAME, journal.Encode());
    } catch (const std::exception& error) {
        Fail(error);
        _entries = entries;
        _pass = pass;
        return false;
    }
    _isOpen = true;
    return true;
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
            _disk.Replace(PreviousPath(path), _bytes.at(entry.before));
            entry.copyOnDisk = entry.before;
        } catch (const std::exception& error) {
            // Costs this copy only: the file is still written.
            Fail(error);
            entry.isCopyLost = true;
        }
    }
    if (entry.last.empty() || entry.onDisk == entry.last) {
        return true;
    }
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
    if (!_isOpen || !Pending().empty()) {
        return false;
    }
    try {
        if (SaveList list = List(); list != _listOnDisk) {
            _disk.Replace(_folder / SaveList::FILE_NAME, list.Encode());
            _listOnDisk = std::move(list);
        }
        _isListHeld = true;
        _disk.Remove(_folder / SaveJournal::FILE_NAME);
    } catch (const std::exception& error) {
        Fail(error);
        return false;
    }
    _isOpen = false;
    _reported.clear();
    Forget();
    return true;
}

void SaveFolder::Forget() {
    std::set<std::string, std::less<>> kept;
    for (const auto& [name, entry] : _entries) {
        kept.insert(entry.last);
        kept.insert(entry.before);
    }
    std::erase_if(_bytes, [&](const auto& version) { return !kept.contains(version.first); });
}

void SaveFolder::Fail(const std::exception& error) {
    if (_reported.insert(error.what()).second) {
        _report(error.what());
    }
}

} // namespace Orvane::inline StorageDomain
