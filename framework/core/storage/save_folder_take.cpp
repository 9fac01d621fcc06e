#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "framework/core/storage/damaged_path.h"
#include "framework/core/storage/save_folder.h"

// What the models take from the set, and how the start leaves the folder.
namespace Orvane::inline StorageDomain {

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
        notes.push_back(fmt::format("{}, as no version of the save: {}", notes.empty() ? "Kept aside" : "kept aside",
                                    fmt::join(kept, ", ")));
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
        while (WriteNext()) {
        }
        End();
    }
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
    const bool isVouched = _vouched.contains(entry.last) || _vouched.contains(entry.before);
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
            entry.last = entry.before;
        }
        _mustWrite.insert(name);
    }
    _isStartTroubled |= last || before;
    if (before && load(*before, true)) {
        Note(fmt::format("{} comes from its previous copy, and the other files from the last save", name), name);
        return true;
    }
    if (last || before) {
        Note(fmt::format("{} cannot be loaded, nor its copy, so it starts from the default", name), name);
        _lost[name] = isVouched;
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

} // namespace Orvane::inline StorageDomain
