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
    if (truth) {
        _pass = truth->pass;
        for (const std::string& bytes : journal ? journal->versions : std::vector<std::string>()) {
            _bytes.try_emplace(Digest(bytes), bytes);
        }
        for (const auto& [name, versions] : truth->files) {
            Entry& entry = _entries[name];
            entry.last = versions.last;
            entry.before = versions.before;
            entry.onDisk = ReadVersion(_folder / name);
            entry.copyOnDisk = ReadVersion(PreviousPath(_folder / name));
            for (const std::string* digest : {&entry.onDisk, &entry.copyOnDisk}) {
                if (*digest == entry.last || *digest == entry.before) {
                    _vouched.insert(*digest);
                }
            }
        }
    } else {
        const SaveJournal::Files written = journal ? journal->files : SaveJournal::Files();
        for (const auto& [name, bytes] : written) {
            names.insert(name);
        }
        Synthesize(names, written, isReadable);
    }
    GoBackIfLost();
}

void SaveFolder::Synthesize(const std::set<std::string>& names, const SaveJournal::Files& written,
                            const Check& isReadable) {
    for (const std::string& name : names) {
        Entry& entry = _entries[name];
        entry.onDisk = ReadVersion(_folder / name);
        entry.copyOnDisk = ReadVersion(PreviousPath(_folder / name));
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
    // Every file as the save before left it is a save taken back by hand.
    const bool isByHand = std::ranges::all_of(_entries, [](const auto& entry) {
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
        Log::Info("The save folder holds the save before, which the start takes");
        return;
    }
    // Logged once the files are set aside, so that one line names them too.
    _wayBack = fmt::format(
        "{} cannot be loaded, so the start goes back to the save before: {} from their previous copies; left "
        "out, since the save before had none of them: {}; from the default, since no copy holds them: {}",
        fmt::join(lost, ", "), fmt::join(restored, ", "), fmt::join(newer, ", "), fmt::join(defaulted, ", "));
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

void SaveFolder::Settle() {
    for (const auto& [isAside, name] :
         {std::pair{_isListAside, SaveList::FILE_NAME}, {_isJournalAside, SaveJournal::FILE_NAME}}) {
        if (isAside) {
            SetAside(_disk, _folder / name);
        }
    }
    std::vector<std::string> kept;
    for (auto& [name, entry] : _entries) {
        // Damaged, cannot be read, or newer than the save that the start went back to: kept, never overwritten.
        const auto settle = [&](const std::filesystem::path& path, std::string& onDisk) {
            if (onDisk.empty() || onDisk == entry.last || onDisk == entry.before) {
                return;
            }
            onDisk = std::string(UNKNOWN);
            if (const std::optional<std::filesystem::path> keptPath = SetAside(_disk, path, _wayBack.empty())) {
                kept.push_back(keptPath->filename().string());
                onDisk.clear();
            }
        };
        settle(_folder / name, entry.onDisk);
        // A copy that an unfinished save had yet to bring up to date holds a version that the list on the disk names:
        // it is merely replaced, unless the start needed it. Any other copy is damaged, and kept.
        if (_isGoingBack || !IsListedOnDisk(name, entry.copyOnDisk)) {
            settle(PreviousPath(_folder / name), entry.copyOnDisk);
        }
    }
    if (!_wayBack.empty()) {
        Log::Error("{} (kept: {})", _wayBack, fmt::join(kept, ", "));
    }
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

std::optional<std::string> SaveFolder::Load(const std::string& name) {
    auto found = _entries.find(name);
    if (found == _entries.end()) {
        // Not known at the start, such as a file put there since: taken file by file.
        _adopted.insert(name);
        Entry& entry = _entries[name];
        entry.onDisk = ReadVersion(_folder / name);
        entry.copyOnDisk = ReadVersion(PreviousPath(_folder / name));
        entry.last = entry.onDisk == UNKNOWN ? std::string() : entry.onDisk;
        entry.before = entry.copyOnDisk == UNKNOWN ? std::string() : entry.copyOnDisk;
        if (entry.onDisk == UNKNOWN) {
            SetAsideIfUnknown(_folder / name, entry.onDisk);
        }
        found = _entries.find(name);
    }
    const auto bytes = _bytes.find(found->second.last);
    return bytes != _bytes.end() ? std::optional(bytes->second) : std::nullopt;
}

std::optional<std::string> SaveFolder::Before(const std::string& name) const {
    const auto found = _entries.find(name);
    if (found == _entries.end() || found->second.before == found->second.last) {
        return std::nullopt;
    }
    const auto bytes = _bytes.find(found->second.before);
    return bytes != _bytes.end() ? std::optional(bytes->second) : std::nullopt;
}

void SaveFolder::Damaged(const std::string& name) {
    Entry& entry = _entries[name];
    if (!entry.onDisk.empty()) {
        entry.onDisk = std::string(UNKNOWN);
    }
    if (_adopted.contains(name)) {
        SetAsideIfUnknown(_folder / name, entry.onDisk);
        entry.last.clear();
    } else {
        // The model comes from the save before, or from the default.
        _mustWrite.insert(name);
        entry.last = entry.before;
    }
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
    if (_isOpen || _listOnDisk.value_or(SaveList()) != List()) {
        return true;
    }
    for (const auto& [name, entry] : _entries) {
        if (NeedsWork(entry)) {
            return true;
        }
    }
    return HasChange(changes);
}

bool SaveFolder::Begin(const SaveJournal::Files& changes) {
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
    for (const auto& [name, entry] : _entries) {
        if (NeedsWork(entry)) {
            for (const std::string& digest : {entry.last, entry.before}) {
                if (!digest.empty() && versions.insert(digest).second) {
                    journal.versions.push_back(_bytes.at(digest));
                }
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
    if (!_isOpen || !std::ranges::none_of(_entries, [&](const auto& entry) { return NeedsWork(entry.second); })) {
        return false;
    }
    try {
        if (SaveList list = List(); list != _listOnDisk) {
            _disk.Replace(_folder / SaveList::FILE_NAME, list.Encode());
            _listOnDisk = std::move(list);
        }
        // A power loss may undo renames that are not on the disk yet: the journal stays until they are.
        _disk.SyncFolder(_folder);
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
