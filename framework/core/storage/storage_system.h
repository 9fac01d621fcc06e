#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/base/file_system.h"
#include "engine/base/text.h"
#include "framework/core/injection/needs.h"
#include "framework/core/storage/i_persist_data_handler.h"
#include "framework/core/storage/i_storage.h"
#include "framework/core/storage/i_storage_config.h"
#include "framework/core/storage/i_storage_operation.h"
#include "framework/core/storage/save_folder.h"
#include "framework/core/storage/save_journal.h"
#include "framework/core/storage/storage_database.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline StorageDomain {

/// Loads each save model once, and writes what has changed: a model a frame once the interval has passed, or all at
/// once when forced. The folder is one set, which SaveFolder owns: this hands it bytes and takes bytes, and wherever a
/// run is cut off, the next one finds the last save or the one before it, whole. A file that cannot be loaded is never
/// overwritten, but set aside as "<name>.damaged". When every encrypted model fails to read, the key is wrong rather
/// than the files, and the start is refused without changing anything; a key that is new cannot read the encrypted
/// saves, which are set aside. The key is written with the first pass, before any encrypted file.
class StorageSystem final : public IStorage, public IStorageOperation, public Trackable {
public:
    static constexpr std::string_view DATABASE_FILE_NAME = "DatabaseFile.bin";

    using Dependencies = Needs<IPersistDataHandler&, IStorageConfig&, Engine&>;
    StorageSystem(IPersistDataHandler& fileHandler, const IStorageConfig& storageConfig, Engine& engine);

    Task<> WaitForLoading() override;
    void Shutdown() { ForceSave(); }

    Signal<std::string_view>& LogErrorListener() override { return _logErrorListener; }
    void StorageUpdate(float deltaTime) override;
    void ForceSave() override;
    void StopSaving() override { _isStopped = true; }

private:
    struct Loading {
        /// Null until it has arrived.
        IStorageItem* model = nullptr;
        std::vector<Action<IStorageItem&>> waiting;
    };

    void LoadModel(std::string_view dataName, bool isEncrypt, ModelFactory create,
                   Action<IStorageItem&> onLoad) override;
    const StorageValue& GetOrAddValue(std::string_view key, StorageValue defaultValue) override;
    void StoreValue(std::string_view key, StorageValue value) override;

    Task<> HandleNewLoading(std::string dataName, bool isEncrypt, ModelFactory create);

    // The start, in the order it runs; nothing else decides a part of it.
    /// Decides the version of each file that the start loads, and takes the single values.
    void ReadFolder();
    /// Whether bytes that no list vouches for can be loaded.
    bool IsReadable(const std::string& name, std::string_view bytes, const std::string* copy) const;
    /// The model with the newest version that it loads, else its default.
    std::unique_ptr<IStorageItem> TakeModel(const std::string& dataName, bool isEncrypt, ModelFactory create);
    /// Once the models of the start are loaded: the key judged, and the folder settled. Throws when the key is wrong,
    /// having changed nothing.
    void EndStart();
    struct KeyJudgement {
        enum class EVerdict { New, Wrong, Right } verdict;
        /// For a wrong key: how many of the encrypted files it cannot read, of how many.
        std::size_t unreadable = 0;
        std::size_t encrypted = 0;
    };
    /// The one rule for the key, on what the models and the folder found.
    KeyJudgement JudgeKey() const;
    /// A new key cannot read the encrypted files that the models could not load: they start anew.
    void ForsakeWhatANewKeyCannotRead();
    std::string WrongKeyText(std::size_t unreadable, std::size_t count) const;

    /// No save can have been written with the key.
    bool IsKeyNew() const { return _key && _key->IsNew(); }
    /// Whether the key is on the disk, writing it if not: no encrypted file is written before.
    bool KeepKey();
    struct Snapshot {
        SaveJournal::Files changes;
        /// The model's, when it was encoded.
        std::map<std::string, std::uint64_t, std::less<>> changeCounts;
    };
    /// Encodes, once for the whole pass, what has changed and the open pass does not hold yet; the encrypted models
    /// only when their key is on the disk.
    Snapshot TakeSnapshot(bool isKeyKept) const;
    /// Commits what has changed, or joins a pass that is still open. False when there is nothing to write, or when the
    /// disk refuses the journal.
    bool BeginPass();
    /// Marks the model saved unless it changed after the pass began.
    void OnWritten(const std::string& name);
    void Report(std::string_view text);

    IPersistDataHandler& _fileHandler;
    const IStorageConfig& _storageConfig;
    Engine& _engine;
    IFileSystem& _files;
    const std::filesystem::path _fileRoot;
    SaveFolder _saves;
    /// None when the IV is kept nowhere.
    ISaveKey* const _key;
    /// The encrypted models that the start loaded from a file; which of them it could not load is the folder's.
    std::set<std::string> _encrypted;
    std::vector<std::unique_ptr<IStorageItem>> _filesList;
    StorageDatabase _databaseTable;
    TextMap<Loading> _loadingTable;
    std::vector<Task<>> _loadingTasks;
    /// The change of each model that the folder's open pass holds, by file name, until it is written. The pass itself,
    /// its bytes and its queue, is the folder's.
    std::map<std::string, std::uint64_t, std::less<>> _handed;
    bool _isDataChange = false;
    float _timeTmp = 0.0f;
    bool _isStopped = false;
    bool _isStarting = true;
    /// The key could not be written, and that was said.
    bool _isKeyReported = false;
    Signal<std::string_view> _logErrorListener;
};

} // namespace Orvane::inline StorageDomain
