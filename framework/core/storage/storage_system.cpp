#include "framework/core/storage/storage_system.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/storage/damaged_path.h"

namespace Orvane::inline StorageDomain {

StorageSystem::StorageSystem(IPersistDataHandler& fileHandler, const IStorageConfig& storageConfig, Engine& engine)
    : _fileHandler(fileHandler),
      _storageConfig(storageConfig),
      _files(engine.Files()),
      _fileRoot(storageConfig.StorageDataPath() / fmt::format("{}_Storage", storageConfig.PersistStorageName())),
      _journal(_files, _fileRoot) {
    _files.CreateFolders(_fileRoot);
    _journal.Replay();
    // A few hundred bytes: reading them now means that no value can be asked for too early.
    ReadDatabaseFiles();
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
    const ELoadResult result = co_await reading;
    if (result == ELoadResult::Damaged) {
        OnDamaged(path);
        model = create();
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
    if (UpdateJournal()) {
        WriteOnFile();
        for (std::size_t i = 0; i < _filesList.size(); ++i) {
            if (_filesList[i]->IsChanged() && SaveStorageItem(*_filesList[i])) {
                // The timer stays past the interval, so the next frame takes the next model.
                return;
            }
        }
    }
    _timeTmp = 0.0f;
}

void StorageSystem::ForceSave() {
    if (_isStopped || !UpdateJournal()) {
        return;
    }
    WriteOnFile();
    for (std::size_t i = 0; i < _filesList.size(); ++i) {
        if (_filesList[i]->IsChanged()) {
            SaveStorageItem(*_filesList[i]);
        }
    }
    UpdateJournal();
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
    if (_isDataChange) {
        files.emplace(DATABASE_FILE_NAME, _databaseTable.ToText());
    }
    for (const std::unique_ptr<IStorageItem>& model : _filesList) {
        if (model->IsChanged()) {
            files.emplace(model->ModelName(), _fileHandler.Encode(*model, _storageConfig.Key(), _storageConfig.IV()));
        }
    }
    // Replaying these would write over a damaged file that could not be set aside.
    std::erase_if(files, [this](const auto& file) { return _damagedFiles.contains(_fileRoot / file.first); });
    return files;
}

void StorageSystem::ReadDatabaseFiles() {
    const std::filesystem::path path = _fileRoot / DATABASE_FILE_NAME;
    try {
        _databaseTable = StorageDatabase::Parse(_files.Read(path).value_or("")).value();
    } catch (const std::exception&) {
        OnDamaged(path);
    }
}

void StorageSystem::WriteOnFile() {
    if (!_isDataChange) {
        return;
    }
    try {
        const std::filesystem::path path = _fileRoot / DATABASE_FILE_NAME;
        SetAsideIfDamaged(path);
        _files.Replace(path, _databaseTable.ToText());
        _isDataChange = false;
    } catch (const std::exception& error) {
        _logErrorListener(error.what());
    }
}

bool StorageSystem::SaveStorageItem(IStorageItem& model) {
    try {
        const std::filesystem::path path = _fileRoot / model.ModelName();
        SetAsideIfDamaged(path);
        if (model.IsEncrypt() ? _fileHandler.SaveEncryptedData(model, path, _storageConfig.Key(), _storageConfig.IV())
                              : _fileHandler.SaveData(model, path, _storageConfig.Key())) {
            model.SetAsSaved();
        }
    } catch (const std::exception& error) {
        _logErrorListener(error.what());
    }
    return !model.IsChanged();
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
