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
/// once when forced. A file that cannot be loaded is never overwritten, but set aside as "<name>.damaged".
/// Wherever a run is cut off, the next one finds all the files as they were in one and the same frame. Each file keeps
/// its version of the save before (see SaveFolder); when a start finds a file that cannot be read, every file that the
/// last save wrote goes back to that version, so that the restaurant comes back as it was one save earlier.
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
    /// Before any model is asked for: takes the save before when a file of the last one cannot be read.
    void RecoverLastSave();
    bool IsReadable(const std::string& name, const std::optional<std::string>& bytes);
    void ReadDatabaseFiles();
    /// Encodes, once for the whole pass, what has changed and is not waiting yet.
    void TakeSnapshot();
    /// False when nothing may be written for now.
    bool UpdateJournal();
    SaveJournal::Files UnsavedFiles() const;
    void WriteOnFile();
    /// Writes the model's bytes of this pass. True when they were written.
    bool SaveStorageItem(IStorageItem& model);
    /// Once all of the pass is written.
    void EndSave();

    void OnDamaged(const std::filesystem::path& path);
    /// Throws while a damaged file is still in the way.
    void SetAsideIfDamaged(const std::filesystem::path& path);

    IPersistDataHandler& _fileHandler;
    const IStorageConfig& _storageConfig;
    IFileSystem& _files;
    const std::filesystem::path _fileRoot;
    SaveFolder _saves;
    SaveJournal _journal;
    std::vector<std::unique_ptr<IStorageItem>> _filesList;
    StorageDatabase _databaseTable;
    TextMap<Loading> _loadingTable;
    std::vector<Task<>> _loadingTasks;
    std::set<std::filesystem::path> _damagedFiles;
    struct Pending {
        std::string bytes;
        /// The model's, when it was encoded.
        std::uint64_t changeCount = 0;
    };
    /// What the pass writes, by file name, as it was when the pass began; a file leaves once written.
    std::map<std::string, Pending, std::less<>> _pass;
    bool _isInPass = false;
    bool _isDataChange = false;
    float _timeTmp = 0.0f;
    bool _isStopped = false;
    Signal<std::string_view> _logErrorListener;
};

} // namespace Orvane::inline StorageDomain
