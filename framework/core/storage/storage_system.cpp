#include "framework/core/storage/storage_system.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/storage/hashed_record.h"

namespace Orvane::inline StorageDomain {

StorageSystem::StorageSystem(IPersistDataHandler& fileHandler, const IStorageConfig& storageConfig, Engine& engine)
    : _fileHandler(fileHandler),
      _storageConfig(storageConfig),
      _files(engine.Files()),
      _fileRoot(storageConfig.StorageDataPath() / fmt::format("{}_Storage", storageConfig.PersistStorageName())),
      _saves(_files, _fileRoot, [this](const std::string& text) { Report(text); }) {
    _files.CreateFolders(_fileRoot);
    _saves.Read([this](const std::string& name, std::string_view bytes, const std::string* copy) {
        return IsReadable(name, bytes, copy);
    });
    // Before anything changes in the folder, so that the right key finds it as it was.
    RefuseAWrongKey();
    _saves.Settle();
    // A few hundred bytes: reading them now means that no value can be asked for too early.
    ReadDatabaseFiles();
    _isStarting = false;
}

bool StorageSystem::IsReadable(const std::string& name, std::string_view bytes, const std::string* copy) {
    if (name != DATABASE_FILE_NAME) {
        return _fileHandler.IsReadable(bytes, _storageConfig.Key(), _storageConfig.IV());
    }
    // Files without a checksum are older or edited by hand, unless their copy, written later, has one.
    const bool isCut = copy && !copy->empty() && StorageDatabase::HasChecksum(*copy) &&
                       (bytes.empty() || !StorageDatabase::HasChecksum(bytes));
    return !isCut && StorageDatabase::Parse(bytes).has_value();
}

void StorageSystem::RefuseAWrongKey() const {
    std::set<std::string> encrypted;
    bool isVouched = false;
    bool isAnyReadable = false;
    _saves.VisitVersions([&](const std::string& name, std::string_view bytes, bool isListed) {
        const bool looksEncrypted =
            name != DATABASE_FILE_NAME && !bytes.empty() && bytes.size() % 16 == 0 && !HashedRecord::Decode(bytes);
        if (!looksEncrypted || isAnyReadable) {
            return;
        }
        encrypted.insert(name);
        isVouched |= isListed;
        isAnyReadable = _fileHandler.IsReadable(bytes, _storageConfig.Key(), _storageConfig.IV());
    });
    // Files that the list vouches for are as they were written; without a list, one damaged file is no wrong key.
    if (!encrypted.empty() && !isAnyReadable && (isVouched || encrypted.size() >= 2)) {
        throw std::runtime_error(fmt::format(
            "None of the {} encrypted saves in {} can be decrypted, nor their copies: {} is not the one they were "
            "written with. Restore it; nothing was changed",
            encrypted.size(), _fileRoot.string(), _storageConfig.KeyFile().string()));
    }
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
    std::unique_ptr<IStorageItem> model = create();
    const Task<ELoadResult> reading = _fileHandler.LoadBytesAsync(*model, _saves.Load(dataName), isEncrypt,
                                                                  _storageConfig.Key(), _storageConfig.IV());
    ELoadResult result = co_await reading;
    // Mostly the start has chosen well already; this is for what only the model can tell.
    const std::optional<std::string> before = _saves.Before(dataName);
    if (result == ELoadResult::Damaged) {
        _saves.Damaged(dataName);
        model = create();
    }
    if (result != ELoadResult::Loaded) {
        if (before) {
            const Task<ELoadResult> previous =
                _fileHandler.LoadBytesAsync(*model, *before, isEncrypt, _storageConfig.Key(), _storageConfig.IV());
            if (co_await previous == ELoadResult::Loaded && !model->IsInvalid()) {
                Log::Error("{} comes from its previous copy, and the other files from the last save", dataName);
                result = ELoadResult::Loaded;
            } else {
                model = create();
            }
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
    if (!_isInPass && !BeginPass()) {
        _timeTmp = 0.0f;
        return;
    }
    _isInPass = true;
    // The timer stays past the interval, so the next frame takes the next file.
    if (WriteNext()) {
        return;
    }
    _isInPass = false;
    _saves.End();
    _timeTmp = 0.0f;
}

void StorageSystem::ForceSave() {
    if (_isStopped || !BeginPass()) {
        return;
    }
    while (WriteNext()) {
    }
    _isInPass = false;
    _saves.End();
}

bool StorageSystem::BeginPass() {
    TakeSnapshot();
    SaveJournal::Files changes;
    for (const auto& [name, pending] : _pass) {
        changes.emplace(name, pending.bytes);
    }
    if (_saves.HasWork(changes) && !_saves.Begin(changes)) {
        return false;
    }
    _toWrite.clear();
    const std::vector<std::string> pending = _saves.Pending();
    const auto add = [&](const std::string& name) {
        if (std::ranges::find(pending, name) != pending.end() && std::ranges::find(_toWrite, name) == _toWrite.end()) {
            _toWrite.push_back(name);
        }
    };
    add(std::string(DATABASE_FILE_NAME));
    for (const std::unique_ptr<IStorageItem>& model : _filesList) {
        add(std::string(model->ModelName()));
    }
    std::ranges::for_each(pending, add);
    // What the disk holds already needs no write.
    for (auto entry = _pass.begin(); entry != _pass.end();) {
        const std::string name = (entry++)->first;
        if (std::ranges::find(_toWrite, name) == _toWrite.end()) {
            OnWritten(name);
        }
    }
    return !_toWrite.empty();
}

bool StorageSystem::WriteNext() {
    while (!_toWrite.empty()) {
        const std::string name = _toWrite.front();
        _toWrite.erase(_toWrite.begin());
        if (_saves.Write(name)) {
            OnWritten(name);
            return true;
        }
    }
    return false;
}

void StorageSystem::OnWritten(const std::string& name) {
    const auto pending = _pass.find(name);
    if (pending == _pass.end()) {
        return;
    }
    for (const std::unique_ptr<IStorageItem>& model : _filesList) {
        // A change made after the pass began is for the next one.
        if (model->ModelName() == name && model->ChangeCount() == pending->second.changeCount) {
            model->SetAsSaved();
        }
    }
    _pass.erase(pending);
}

void StorageSystem::TakeSnapshot() {
    if (_isDataChange) {
        _pass[std::string(DATABASE_FILE_NAME)] = {_databaseTable.ToText(), 0};
        _isDataChange = false;
    }
    for (const std::unique_ptr<IStorageItem>& model : _filesList) {
        if (!model->IsChanged() && !_saves.MustWrite(std::string(model->ModelName()))) {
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

void StorageSystem::ReadDatabaseFiles() {
    const std::optional<std::string> bytes = _saves.Load(std::string(DATABASE_FILE_NAME));
    std::optional<StorageDatabase> database = bytes ? StorageDatabase::Parse(*bytes) : StorageDatabase();
    if (!database) {
        const std::optional<std::string> before = _saves.Before(std::string(DATABASE_FILE_NAME));
        _saves.Damaged(std::string(DATABASE_FILE_NAME));
        _isDataChange = true;
        if (before) {
            if ((database = StorageDatabase::Parse(*before))) {
                Log::Error("{} comes from its previous copy, and the other files from the last save",
                           DATABASE_FILE_NAME);
            }
        }
    }
    _databaseTable = database.value_or(StorageDatabase());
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
