#include "framework/core/storage/save_folder.h"

#include <utility>

namespace Orvane::inline StorageDomain {

SaveFolder::SaveFolder(IFileSystem& disk, std::filesystem::path folder) : _disk(disk), _folder(std::move(folder)) {}

std::filesystem::path SaveFolder::PreviousPath(const std::filesystem::path& path) {
    return path.string() + std::string(PREVIOUS_SUFFIX);
}

void SaveFolder::Replace(const std::string& name, std::string_view bytes) {
    if (!_thisSave.contains(name)) {
        KeepCurrent(name);
        _thisSave.insert(name);
    }
    _disk.Replace(_folder / name, bytes);
}

void SaveFolder::EndSave() {
    // Nothing written is no save.
    if (_thisSave.empty()) {
        return;
    }
    for (const std::string& name : _lastSave) {
        if (!_thisSave.contains(name)) {
            KeepCurrent(name);
        }
    }
    _lastSave = std::exchange(_thisSave, {});
}

void SaveFolder::KeepCurrent(const std::string& name) {
    const std::filesystem::path path = _folder / name;
    const std::optional<std::string> current = _disk.Read(path);
    if (current && _disk.Read(PreviousPath(path)) != current) {
        _disk.Replace(PreviousPath(path), *current);
    }
}

} // namespace Orvane::inline StorageDomain
