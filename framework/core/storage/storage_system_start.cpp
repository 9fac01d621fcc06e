#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/scene/engine.h"
#include "framework/core/storage/hashed_record.h"
#include "framework/core/storage/storage_system.h"

// The start, in the order it runs: the constructor reads the folder, each model takes its version as a service asks
// for it, and once they are in, EndStart judges the key on what they found and settles the folder. Nothing else
// decides a part of it.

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
    ReadFolder();
}

void StorageSystem::ReadFolder() {
    _saves.Read([this](const std::string& name, std::string_view bytes, const std::string* copy) {
        return IsReadable(name, bytes, copy);
    });
    // A few hundred bytes: taking them now means that no value can be asked for too early.
    std::optional<StorageDatabase> database;
    const bool isLoaded = _saves.Take(std::string(DATABASE_FILE_NAME), [&](std::string_view bytes, bool) {
        return (database = StorageDatabase::Parse(bytes)).has_value();
    });
    _databaseTable = isLoaded ? std::move(*database) : StorageDatabase();
}

bool StorageSystem::IsReadable(const std::string& name, std::string_view bytes, const std::string* copy) const {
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

std::unique_ptr<IStorageItem> StorageSystem::TakeModel(const std::string& dataName, bool isEncrypt,
                                                       ModelFactory create) {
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
    return model;
}

void StorageSystem::EndStart() {
    const KeyJudgement key = JudgeKey();
    switch (key.verdict) {
        case KeyJudgement::EVerdict::New:
            ForsakeWhatANewKeyCannotRead();
            break;
        case KeyJudgement::EVerdict::Wrong:
            StopSaving();
            throw std::runtime_error(WrongKeyText(key.unreadable, key.encrypted));
        case KeyJudgement::EVerdict::Right:
            break;
    }
    _saves.Settle();
    _isStarting = false;
}

StorageSystem::KeyJudgement StorageSystem::JudgeKey() const {
    if (IsKeyNew()) {
        return {.verdict = KeyJudgement::EVerdict::New};
    }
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
        return {
            .verdict = KeyJudgement::EVerdict::Wrong, .unreadable = unreadable.size(), .encrypted = encrypted.size()};
    }
    return {.verdict = KeyJudgement::EVerdict::Right};
}

void StorageSystem::ForsakeWhatANewKeyCannotRead() {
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

} // namespace Orvane::inline StorageDomain
