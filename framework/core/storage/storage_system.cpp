#include "framework/core/storage/storage_system.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace Orvane::inline StorageDomain {

Task<> StorageSystem::WaitForLoading() {
    // By index, since a callback may ask for one more model.
    for (std::size_t i = 0; i < _loadingTasks.size(); ++i) {
        const Task<> loading = _loadingTasks[i];
        co_await loading;
    }
    if (_isStarting) {
        EndStart();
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
    // Through a worker all the same, so that the model arrives on a later frame as from the disk.
    const Task<bool> hop = _engine.RunOnWorker([] { return true; });
    co_await hop;
    Loading& loading = _loadingTable.at(dataName);
    loading.model = _filesList.emplace_back(TakeModel(dataName, isEncrypt, create)).get();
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
    if (!_saves.IsWriting() && !BeginPass()) {
        _timeTmp = 0.0f;
        return;
    }
    // The timer stays past the interval, so the next frame takes the next file.
    if (const std::optional<std::string> name = _saves.WriteNext()) {
        OnWritten(*name);
        return;
    }
    _saves.End();
    _timeTmp = 0.0f;
}

void StorageSystem::ForceSave() {
    if (_isStopped || !BeginPass()) {
        return;
    }
    while (const std::optional<std::string> name = _saves.WriteNext()) {
        OnWritten(*name);
    }
    _saves.End();
}

bool StorageSystem::BeginPass() {
    // Never before the start has settled the folder, even where nobody waited for the loading.
    if (_isStarting) {
        try {
            EndStart();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            return false;
        }
    }
    const Snapshot snapshot = TakeSnapshot(KeepKey());
    std::vector<std::string> order{std::string(DATABASE_FILE_NAME)};
    for (const std::unique_ptr<IStorageItem>& model : _filesList) {
        order.emplace_back(model->ModelName());
    }
    const bool hasWork = _saves.HasWork(snapshot.changes);
    // A pass that the disk refused holds nothing: the next one takes the models as they are then.
    if (hasWork && !_saves.Begin(snapshot.changes, order)) {
        return false;
    }
    if (snapshot.changes.contains(DATABASE_FILE_NAME)) {
        _isDataChange = false;
    }
    for (const auto& [name, changeCount] : snapshot.changeCounts) {
        _handed[name] = changeCount;
    }
    // What the disk holds already needs no write.
    for (auto entry = _handed.begin(); entry != _handed.end();) {
        const std::string name = (entry++)->first;
        if (!hasWork || !_saves.IsQueued(name)) {
            OnWritten(name);
        }
    }
    return hasWork;
}

void StorageSystem::OnWritten(const std::string& name) {
    const auto handed = _handed.find(name);
    if (handed == _handed.end()) {
        return;
    }
    for (const std::unique_ptr<IStorageItem>& model : _filesList) {
        // A change made after the pass began is for the next one.
        if (model->ModelName() == name && model->ChangeCount() == handed->second) {
            model->SetAsSaved();
        }
    }
    _handed.erase(handed);
}

bool StorageSystem::KeepKey() {
    if (!_key) {
        return true;
    }
    try {
        _key->Keep(_files);
        _isKeyReported = false;
        return true;
    } catch (const std::exception& error) {
        // Once until it is written, as a failed file of the set is.
        if (!std::exchange(_isKeyReported, true)) {
            Report(error.what());
        }
        return false;
    }
}

StorageSystem::Snapshot StorageSystem::TakeSnapshot(bool isKeyKept) const {
    Snapshot snapshot;
    const std::string database(DATABASE_FILE_NAME);
    if (_isDataChange || _saves.MustWrite(database)) {
        snapshot.changes[database] = _databaseTable.ToText();
        snapshot.changeCounts[database] = 0;
    }
    for (const std::unique_ptr<IStorageItem>& model : _filesList) {
        const std::string name(model->ModelName());
        const auto handed = _handed.find(name);
        // One that the open pass holds already is encoded again only when it has changed since.
        if ((!model->IsChanged() && !_saves.MustWrite(name)) || (model->IsEncrypt() && !isKeyKept) ||
            (handed != _handed.end() && handed->second == model->ChangeCount())) {
            continue;
        }
        snapshot.changes[name] = _fileHandler.Encode(*model, _storageConfig.Key(), _storageConfig.IV());
        snapshot.changeCounts[name] = model->ChangeCount();
    }
    return snapshot;
}

void StorageSystem::Report(std::string_view text) {
    // Nobody listens yet while the start runs.
    if (_isStarting) {
        Log::Error("{}", text);
    } else {
        _logErrorListener(text);
    }
}

} // namespace Orvane::inline StorageDomain
