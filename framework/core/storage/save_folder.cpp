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
    const Found journalFound = TryRead(_disk, _folder / SaveJournal::FILE_NAME);
    std::optional<SaveJournal> journal =
        journalFound.isThere ? SaveJournal::Decode(journalFound.bytes.value_or("")) : std::nullopt;
    _isJournalAside = journalFound.isThere && !journal;
    _isOpen = journal.has_value();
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
        isAnyThere |= _vouched.contains(entry.last) || _vouched.contains(entry.before);
        // A pass brings the copy up to the list's last save before it writes the file, so a file beside that copy was
        // written by a pass that the list never took. Beside any other copy, it was put there.
        const bool isCutPass = _vouched.contains(entry.last) && entry.copyOnDisk == entry.last;
        if (!isCutPass && loadsWhole(name, entry.onDisk, entry.copyOnDisk)) {
            outdated.push_back(name);
        }
    }
    // A list that names nothing of what is there belongs to another folder, whatever it names. One that names no file
    // at all is the one that a new game writes before its first pass: what is there is no part of any save.
    if (!isAnyThere && !list.files.empty()) {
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

bool SaveFolder::IsListedOnDisk(const std::string& name, const std::string& digest) const {
    if (!_listOnDisk) {
        return false;
    }
    const auto listed = _listOnDisk->files.find(name);
    return listed != _listOnDisk->files.end() && (digest == listed->second.last || digest == listed->second.before);
}

} // namespace Orvane::inline StorageDomain
