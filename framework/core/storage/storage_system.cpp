#include "framework/core/storage/storage_system.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/storage/hashed_record.h"

namespace Orvane::inline StorageDomain {

namespace {

/// Not the single values, and no hash-verified record: a whole number of cipher blocks.
bool LooksEncrypted(const std::string& name, std::string_view bytes) {
    return name != StorageSystem::DATABASE_FILE_NAME && !bytes.empty() && bytes.size() % 16 == 0 &&
           !HashedRecord::Decode(bytes);
}

} // namespace

StorageSystem::StorageSystem(IPersistDataHandler& fileHandler, const IStorageConfig& storageConfig, Engine& engine)
    : _fileHandler(fileHandler),
      _storageConfig(storageConfig),
      _engine(engine),
      _files(engine.Files()),
      _fileRoot(storageConfig.StorageDataPath() / fmt::format("{}_Storage", storageConfig.PersistStorageName())),
      _saves(_files, _fileRoot, [this](const std::string& text) { Report(text); }),
      _key(storageConfig.SaveKey()) {
    _files.CreateFolders(_fileRoot);
    _saves.Read([this](const std::string& name, std::string_view bytes, const std::string* copy) {
        return IsReadable(name, bytes, copy);
    });
    // A few hundred bytes: reading them now means that no value can be asked for too early.
    ReadDatabaseFiles();
}

bool StorageSystem::IsReadable(const std::string& name, std::string_view bytes, const std::string* copy) {
    if (name != DATABASE_FILE_NAME) {
        // A new key can read none of the encrypted files, and only their models can tell them from damaged ones.
        return (IsKeyNew() && LooksEncrypted(name, bytes)) ||
               _fileHandler.IsReadable(bytes, _storageConfig.Key(), _storageConfig.IV());
    }
    // Files without a checksum are older or edited by hand, unless their copy, written later, has one.
    const bool isCut = copy && !copy->empty() && StorageDatabase::HasChecksum(*copy) &&
                       (bytes.empty() || !StorageDatabase::HasChecksum(bytes));
    return !isCut && StorageDatabase::Parse(bytes).has_value();
}

std::string StorageSystem::WrongKeyText(std::size_t unreadable, std::size_t count) const {
    const std::string which = unreadable < count ? fmt::format("{} of the {} encrypted saves", unreadable, count)
                              : count == 1       ? std::string("The encrypted save")
                                                 : fmt::format("The {} encrypted saves", count);
    return fmt::format(
        "{} in {} cannot be read, nor {}: {} is not the one they were written with. Restore it, or delete it to "
        "start anew what they hold; nothing was changed",
        which, _fileRoot.string(), unreadable == 1 ? "its copy" : "their copies",
        _key ? _key->File().string() : "the key");
}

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

void StorageSystem::EndStart() {
    if (IsKeyNew()) {
        std::vector<std::string> unreadable;
        for (const auto& [name, isVouched] : _saves.Lost()) {
            if (_encrypted.contains(name)) {
                unreadable.push_back(name);
            }
        }
        for (const std::string& name : unreadable) {
            _saves.Forsake(name);
        }
        if (!unreadable.empty()) {
            _saves.Note(fmt::format("{} was missing, so {}, which no other key can read, start from the default",
                                    _key->File().string(), fmt::join(unreadable, ", ")));
        }
    } else {
        RefuseAWrongKey();
    }
    _saves.Settle();
    _isStarting = false;
}

void StorageSystem::RefuseAWrongKey() {
    std::set<std::string> encrypted = _encrypted;
    std::set<std::string> unreadable;
    bool isVouched = false;
    for (const auto& [name, isListed] : _saves.Lost()) {
        if (_encrypted.contains(name)) {
            unreadable.insert(name);
            isVouched |= isListed;
        }
    }
    // An encrypted file that no model tried, such as one that the folder found lost already, by what the key decrypts.
    std::set<std::string> decrypted;
    _saves.VisitVersions([&](const std::string& name, std::string_view bytes, bool isListed) {
        if (_encrypted.contains(name) || !LooksEncrypted(name, bytes)) {
            return;
        }
        encrypted.insert(name);
        isVouched |= isListed;
        if (_fileHandler.IsReadable(bytes, _storageConfig.Key(), _storageConfig.IV())) {
            decrypted.insert(name);
        }
    });
    for (const std::string& name : encrypted) {
        if (!_encrypted.contains(name) && !decrypted.contains(name)) {
            unreadable.insert(name);
        }
    }
    // A wrong key garbles the first block of every encrypted file, which may fall in a value of one and a name of
    // another: two of them lost with their copies at once is the key, not the disk, and so is the only one, when the
    // list vouches that it is as it was written.
    if (unreadable.size() >= 2 || (!unreadable.empty() && unreadable.size() == encrypted.size() && isVouched)) {
        StopSaving();
        throw std::runtime_error(WrongKeyText(unreadable.size(), encrypted.size()));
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
    std::unique_ptr<IStorageItem> model;
    bool isTried = false;
    const bool isLoaded = _saves.Take(dataName, [&](std::string_view bytes, bool isFallback) {
        isTried = true;
        model = create();
        const ELoadResult result =
            _fileHandler.LoadBytes(*model, bytes, isEncrypt, _storageConfig.Key(), _storageConfig.IV());
        return result == ELoadResult::Loaded && !(isFallback && model->IsInvalid());
    });
    if (!isLoaded) {
        model = create();
    }
    if (!isLoaded || model->IsInvalid()) {
        model->Initialization();
    }
    if (isEncrypt && isTried && _isStarting) {
        _encrypted.insert(dataName);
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

void StorageSystem::ReadDatabaseFiles() {
    std::optional<StorageDatabase> database;
    const bool isLoaded = _saves.Take(std::string(DATABASE_FILE_NAME), [&](std::string_view bytes, bool) {
        return (database = StorageDatabase::Parse(bytes)).has_value();
    });
    _databaseTable = isLoaded ? std::move(*database) : StorageDatabase();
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
