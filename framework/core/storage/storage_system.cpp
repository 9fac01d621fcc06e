#include "framework/core/storage/storage_system.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/storage/damaged_path.h"

namespace Orvane::inline StorageDomain {

StorageSystem::StorageSystem(IPersistDataHandler& fileHandler, const IStorageConfig& storageConfig, Engine& engine)
    : _fileHandler(fileHandler),
      _storageConfig(storageConfig),
      _files(engine.Files()),
      _fileRoot(storageConfig.StorageDataPath() / fmt::format("{}_Storage", storageConfig.PersistStorageName())),
      _saves(_files, _fileRoot),
      _journal(_files, _fileRoot) {
    _files.CreateFolders(_fileRoot);
    _journal.Replay([this](const std::string& name, std::string_view bytes) { _saves.Replace(name, bytes); });
    _saves.EndSave();
    RecoverLastSave();
    // A few hundred bytes: reading them now means that no value can be asked for too early.
    ReadDatabaseFiles();
}

namespace {

/// Leaves out previous copies, damaged files, temporary files and the journal.
std::optional<std::string> SaveFileName(std::string name) {
    if (name.ends_with(SaveFolder::PREVIOUS_SUFFIX)) {
        name.resize(name.size() - SaveFolder::PREVIOUS_SUFFIX.size());
    }
    const bool isOther = name.find(".damaged") != name.npos || name.find(SaveFolder::PREVIOUS_SUFFIX) != name.npos ||
                         name.ends_with(".tmp") || name == SaveJournal::FILE_NAME;
    return isOther ? std::nullopt : std::optional(std::move(name));
}

std::optional<std::string> ReadIfFile(IFileSystem& files, const std::filesystem::path& path) {
    try {
        return files.Read(path);
    } catch (const std::system_error&) {
        // A folder, or a file that cannot be opened: no save either way.
        return std::string();
    }
}

} // namespace

bool StorageSystem::IsReadable(const std::string& name, const std::optional<std::string>& bytes) {
    if (!bytes) {
        return false;
    }
    if (name == DATABASE_FILE_NAME) {
        return StorageDatabase::Parse(*bytes).has_value();
    }
    return _fileHandler.IsReadable(*bytes, _storageConfig.Key(), _storageConfig.IV());
}

void StorageSystem::RecoverLastSave() {
    std::set<std::string> names;
    std::error_code listingError;
    for (const auto& entry : std::filesystem::directory_iterator(_fileRoot, listingError)) {
        if (std::optional<std::string> name = SaveFileName(entry.path().filename().string())) {
            names.insert(std::move(*name));
        }
    }
    std::set<std::string> lastSave;
    std::vector<std::string> lost;
    for (const std::string& name : names) {
        const std::filesystem::path path = _fileRoot / name;
        const std::optional<std::string> current = ReadIfFile(_files, path);
        const std::optional<std::string> previous = ReadIfFile(_files, SaveFolder::PreviousPath(path));
        if (previous && previous != current) {
            lastSave.insert(name);
        }
        // Without a previous copy there is no save before to go back to: a stray file, or one that only the first
        // save wrote, is left to its own load.
        if (previous && !IsReadable(name, current)) {
            lost.push_back(name);
        }
    }
    if (lost.empty()) {
        _saves.SetLastSave(std::move(lastSave));
        return;
    }
    // A newer file beside an older one could pay a reward twice, or give a wallet to the wrong restaurant.
    std::vector<std::string> kept;
    std::vector<std::string> restored;
    try {
        for (const std::string& name : lost) {
            const std::filesystem::path path = _fileRoot / name;
            lastSave.erase(name);
            if (_files.Exists(path)) {
                _damagedFiles.insert(path);
                const std::filesystem::path keptPath = DamagedPath(_files, path);
                _files.Rename(path, keptPath);
                _damagedFiles.erase(path);
                kept.push_back(keptPath.filename().string());
            }
        }
        // The lost ones last: until they are back, a start that was cut off here begins this again.
        std::vector<std::string> order(lastSave.begin(), lastSave.end());
        order.insert(order.end(), lost.begin(), lost.end());
        for (const std::string& name : order) {
            const std::filesystem::path path = _fileRoot / name;
            const std::optional<std::string> previous = ReadIfFile(_files, SaveFolder::PreviousPath(path));
            if (IsReadable(name, previous)) {
                _files.Replace(path, *previous);
                restored.push_back(name);
            } else if (previous) {
                // Both copies are lost, or this file stays newer than the others: the line below tells.
                OnDamaged(SaveFolder::PreviousPath(path));
            }
        }
    } catch (const std::exception& error) {
        Log::Error("The save before cannot be restored: {}", error.what());
    }
    Log::Error(
        "{} cannot be loaded (kept: {}), so the start goes back to the save before: {} from the previous "
        "copies, the other files as they were",
        fmt::join(lost, ", "), fmt::join(kept, ", "), fmt::join(restored, ", "));
}

Task<> StorageSystem::WaitForLoading() {
    // By index, since a callback may ask for one more model.
    for (std::size_t i = 0; i < _loadingTasks.size(); ++i) {
        const Task<> loading = _loadingTasks[i];
        co_await loading;
    }
}

void StorageSystem::LoadModel(std::string_view dataName, bool isEncrypt, ModelFactory create,
                              Action<IStorageItem&> onLoad) {
    if (!onLoad) {
        throw std::invalid_argument(fmt::format("The onLoad call back is null for dataName {}", dataName));
    }
    const auto [entry, isNew] = _loadingTable.try_emplace(std::string(dataName));
    if (entry->second.model) {
        onLoad(*entry->second.model);
        return;
    }
    entry->second.waiting.push_back(std::move(onLoad));
    if (isNew) {
        _loadingTasks.push_back(HandleNewLoading(std::string(dataName), isEncrypt, create));
    }
}

Task<> StorageSystem::HandleNewLoading(std::string dataName, bool isEncrypt, ModelFactory create) {
    const std::filesystem::path path = _fileRoot / dataName;
    std::unique_ptr<IStorageItem> model = create();
    const Task<ELoadResult> reading =
        isEncrypt ? _fileHandler.LoadEncryptedDataAsync(*model, path, _storageConfig.Key(), _storageConfig.IV())
                  : _fileHandler.LoadDataAsync(*model, path, _storageConfig.Key());
    ELoadResult result = co_await reading;
    // Mostly the start has taken the previous copies already; this is for what only the model can tell.
    const std::filesystem::path previousPath = SaveFolder::PreviousPath(path);
    if (result == ELoadResult::Damaged) {
        OnDamaged(path);
        model = create();
    }
    if (result != ELoadResult::Loaded && _files.Exists(previousPath)) {
        const Task<ELoadResult> previous =
            isEncrypt
                ? _fileHandler.LoadEncryptedDataAsync(*model, previousPath, _storageConfig.Key(), _storageConfig.IV())
                : _fileHandler.LoadDataAsync(*model, previousPath, _storageConfig.Key());
        if (co_await previous == ELoadResult::Loaded && !model->IsInvalid()) {
            Log::Error("{} comes from its previous copy, and the other files from the last save", dataName);
            result = ELoadResult::Loaded;
        } else {
            model = create();
        }
    }
    if (result != ELoadResult::Loaded || model->IsInvalid()) {
        model->Initialization();
    }

    Loading& loading = _loadingTable.at(dataName);
    loading.model = _filesList.emplace_back(std::move(model)).get();
    for (const Action<IStorageItem&>& onLoad : std::exchange(loading.waiting, {})) {
        onLoad(*loading.model);
    }
}

const StorageValue& StorageSystem::GetOrAddValue(std::string_view key, StorageValue defaultValue) {
    if (const StorageValue* value = _databaseTable.Find(key, defaultValue)) {
        return *value;
    }
    _isDataChange = true;
    return _databaseTable.Set(key, std::move(defaultValue));
}

void StorageSystem::StoreValue(std::string_view key, StorageValue value) {
    _isDataChange = true;
    _databaseTable.Set(key, std::move(value));
}

void StorageSystem::StorageUpdate(float deltaTime) {
    _timeTmp += deltaTime;
    if (_isStopped || _timeTmp <= static_cast<float>(_storageConfig.SavingInterval())) {
        return;
    }
    if (!_isInPass) {
        TakeSnapshot();
        _isInPass = true;
    }
    if (UpdateJournal()) {
        WriteOnFile();
        for (std::size_t i = 0; i < _filesList.size(); ++i) {
            if (_pass.contains(_filesList[i]->ModelName()) && SaveStorageItem(*_filesList[i])) {
                // The timer stays past the interval, so the next frame takes the next model.
                return;
            }
        }
        _isInPass = false;
        if (UpdateJournal()) {
            EndSave();
        }
    }
    _timeTmp = 0.0f;
}

void StorageSystem::ForceSave() {
    if (_isStopped) {
        return;
    }
    TakeSnapshot();
    if (!UpdateJournal()) {
        return;
    }
    WriteOnFile();
    for (std::size_t i = 0; i < _filesList.size(); ++i) {
        if (_pass.contains(_filesList[i]->ModelName())) {
            SaveStorageItem(*_filesList[i]);
        }
    }
    _isInPass = false;
    if (UpdateJournal()) {
        EndSave();
    }
}

void StorageSystem::TakeSnapshot() {
    if (_isDataChange) {
        _pass[std::string(DATABASE_FILE_NAME)] = {_databaseTable.ToText(), 0};
        _isDataChange = false;
    }
    for (const std::unique_ptr<IStorageItem>& model : _filesList) {
        if (!model->IsChanged()) {
            continue;
        }
        const auto [entry, isNew] = _pass.try_emplace(std::string(model->ModelName()));
        // One that is still waiting from an earlier pass is encoded again only when it has changed since.
        if (isNew || entry->second.changeCount != model->ChangeCount()) {
            entry->second = {_fileHandler.Encode(*model, _storageConfig.Key(), _storageConfig.IV()),
                             model->ChangeCount()};
        }
    }
}

void StorageSystem::EndSave() {
    if (!_pass.empty() || _journal.IsOnDisk()) {
        return;
    }
    try {
        _saves.EndSave();
    } catch (const std::exception& error) {
        _logErrorListener(error.what());
    }
}

bool StorageSystem::UpdateJournal() {
    try {
        _journal.Record(UnsavedFiles());
    } catch (const std::exception& error) {
        if (_journal.IsOnDisk()) {
            _logErrorListener(error.what());
            return false;
        }
        // A nearly full disk may still take the files one by one, and those that it refuses are reported.
    }
    return true;
}

SaveJournal::Files StorageSystem::UnsavedFiles() const {
    SaveJournal::Files files;
    for (const auto& [name, pending] : _pass) {
        // Replaying these would write over a damaged file that could not be set aside.
        if (!_damagedFiles.contains(_fileRoot / name)) {
            files.emplace(name, pending.bytes);
        }
    }
    return files;
}

void StorageSystem::ReadDatabaseFiles() {
    const std::filesystem::path path = _fileRoot / DATABASE_FILE_NAME;
    try {
        _databaseTable = StorageDatabase::Parse(_files.Read(path).value_or("")).value();
    } catch (const std::exception&) {
        OnDamaged(path);
        try {
            _databaseTable = StorageDatabase::Parse(_files.Read(SaveFolder::PreviousPath(path)).value()).value();
            Log::Error("{} comes from its previous copy, and the other files from the last save", DATABASE_FILE_NAME);
        } catch (const std::exception&) {
            _databaseTable = {};
        }
    }
}

void StorageSystem::WriteOnFile() {
    const auto pending = _pass.find(DATABASE_FILE_NAME);
    if (pending == _pass.end()) {
        return;
    }
    try {
        SetAsideIfDamaged(_fileRoot / DATABASE_FILE_NAME);
        _saves.Replace(pending->first, pending->second.bytes);
        _pass.erase(pending);
    } catch (const std::exception& error) {
        _logErrorListener(error.what());
    }
}

bool StorageSystem::SaveStorageItem(IStorageItem& model) {
    const auto pending = _pass.find(model.ModelName());
    try {
        SetAsideIfDamaged(_fileRoot / pending->first);
        _saves.Replace(pending->first, pending->second.bytes);
        // A change made after the pass began is for the next one.
        if (model.ChangeCount() == pending->second.changeCount) {
            model.SetAsSaved();
        }
        _pass.erase(pending);
        return true;
    } catch (const std::exception& error) {
        _logErrorListener(error.what());
    }
    return false;
}

void StorageSystem::OnDamaged(const std::filesystem::path& path) {
    _damagedFiles.insert(path);
    try {
        SetAsideIfDamaged(path);
    } catch (const std::exception& error) {
        Log::Error("{} cannot be loaded, nor set aside: {}", path.string(), error.what());
    }
}

void StorageSystem::SetAsideIfDamaged(const std::filesystem::path& path) {
    if (!_damagedFiles.contains(path)) {
        return;
    }
    if (_files.Exists(path)) {
        const std::filesystem::path keptPath = DamagedPath(_files, path);
        _files.Rename(path, keptPath);
        Log::Error("{} cannot be loaded; it is kept as {}", path.string(), keptPath.string());
    }
    _damagedFiles.erase(path);
}

} // namespace Orvane::inline StorageDomain
