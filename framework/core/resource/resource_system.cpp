/*
 * Answers requests for records, variables, sprites and bundles. The constructor fills the tables
 * from the bundle manifest and the "ResourceData" asset. A bundle comes from a local file or
 * through the downloader, and either way ends in Install, which maps its asset names to it; Unload
 * takes them out again. Content lookups try that map first and then the built-in assets, while
 * data objects and sprite collections use the built-in assets alone.
 */
#include "framework/core/resource/resource_system.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "framework/core/resource/resource_data.h"

namespace Orvane::inline ResourceDomain {
namespace {

constexpr float POLL_SECONDS = 0.1f;

} // namespace

ResourceSystem::ResourceSystem(IRemoteDataHandler* remoteDataHandler, IContentDownloder* downloadContentHandler,
                               const IResourceConfig& resourceConfig, Engine& engine)
    : _remoteData(remoteDataHandler),
      _downloadContent(downloadContentHandler),
      _resourceConfig(resourceConfig),
      _engine(engine),
      _bundlesTable(ReadBundleManifest(engine.Assets())) {
    // Registered before LoadResourceData calls Initialization, so the downloader has its callbacks
    // before it is given a server.
    if (_downloadContent) {
        _downloadContent->RegisterForCallbacks({this, &ResourceSystem::DownloadComplete},
                                               {this, &ResourceSystem::DownloadStop});
    }
    if (_resourceConfig.IsPreloadBundles()) {
        for (const auto& [bundleName, item] : _bundlesTable) {
            LoadBundleAsync(bundleName, nullptr);
        }
    }
    LoadResourceData();
}

Task<> ResourceSystem::WaitForLoading() {
    while (!IsLoad()) {
        co_await _engine.Delay(POLL_SECONDS);
    }
}

Routine ResourceSystem::WaitForLoadingCoroutine() {
    co_await WaitUntil([this] { return IsLoad(); });
}

void ResourceSystem::LoadResourceData() {
    Assets& assets = _engine.Assets();
    // A missing asset gives a default ResourceData, so the tables stay empty and the read is not
    // attempted.
    const ResourceData data = assets.Has(ResourceData::RESOURCES_PATH)
                                  ? assets.Read<ResourceData>(ResourceData::RESOURCES_PATH)
                                  : ResourceData();
    if (_downloadContent) {
        _downloadContent->Initialization(data.androidMainServerAddress, data.isAutoDownload);
    }
    // Of a repeated name, the first entry counts.
    for (const SpriteData& sprite : data.persistSprites) {
        _persistSpriteTable.try_emplace(sprite.spriteName, sprite.iconSprite);
    }
    _objectCollectionTable.insert(data.assetObjects.begin(), data.assetObjects.end());
    for (const StringVariable& text : data.stringVars) {
        _variableTable.try_emplace(text.name, text.variable);
    }
    for (const FloatVariable& number : data.floatVars) {
        _variableTable.try_emplace(number.name, number.variable);
    }
    for (const IntVariable& number : data.intVars) {
        // With a shift of 3, 5 is stored as 40, and FindVariable turns it back with 40 >> 3. A
        // value needs that many spare high bits to come back unchanged.
        _variableTable.try_emplace(number.name, number.variable << _resourceConfig.ShiftCount());
    }
    if (_remoteData) {
        // Comes after all three lists are in the table; the integers in it are already shifted.
        _remoteData->RegisterData(_variableTable);
    }
}

Variable ResourceSystem::FindVariable(std::string_view variableKey) const {
    const auto found = _variableTable.find(variableKey);
    if (found == _variableTable.end()) {
        // GetVariable turns this empty variant into T's default. The remote handler is not asked
        // about an unknown key, so it can override listed variables but not add new ones.
        return {};
    }
    const Variable& stored = found->second;
    if (const std::optional<Variable> remote =
            _remoteData ? _remoteData->TryGetValue(variableKey, stored) : std::nullopt) {
        // Returned as it comes, with no shift back, so the handler has to supply integers in plain
        // form.
        return *remote;
    }
    const int* hidden = std::get_if<int>(&stored);
    return hidden ? Variable(*hidden >> _resourceConfig.ShiftCount()) : stored;
}

void* ResourceSystem::FindDataObject(std::string_view key, RecordType type) {
    // The key has to be both listed in "ResourceData" and present among the built-in assets;
    // bundles are not searched.
    if (!_objectCollectionTable.contains(key) || !_engine.Assets().Has(key)) {
        Log::Error("{} , Data Collection not found", key);
        return nullptr;
    }
    return FindBuiltIn(key, type);
}

void* ResourceSystem::FindContent(std::string_view name, RecordType type) {
    BundleItem* holder = FindHolder(name);
    // The inner find cannot miss: Install maps only names taken from the bundle's contents, and
    // Unload removes them before it releases the bundle.
    return holder ? holder->records.Get(name, holder->bundle->Contents().find(name)->second, type)
                  : FindBuiltIn(name, type);
}

Task<void*> ResourceSystem::FindContentAsync(std::string name, RecordType type) {
    // The lookup follows the wait, so it sees the bundles as they are then, not as they were at
    // the call.
    co_await _engine.Delay(0.0f);
    // Bundles are searched by the lower-case name, built-in assets by the name as given: "Hero"
    // finds "hero" in a bundle, or else the built-in "Hero".
    const std::string nameInBundle = ToLower(name);
    co_return FindContent(FindHolder(nameInBundle) ? nameInBundle : name, type);
}

void* ResourceSystem::FindBuiltIn(std::string_view name, RecordType type) {
    Assets& assets = _engine.Assets();
    return assets.Has(name) ? _builtInRecords.Get(name, assets.Document(name), type) : nullptr;
}

bool ResourceSystem::IsContentLoaded(std::string_view name) const {
    // A listed name counts as loaded even if its record has not been read yet.
    return FindHolder(ToLower(name)) || _objectCollectionTable.contains(name);
}

void ResourceSystem::UnloadConfigData(std::string_view assetName) {
    if (BundleItem* holder = FindHolder(ToLower(assetName))) {
        Unload(*holder, true);
    } else {
        _builtInRecords.Erase(assetName);
    }
}

void ResourceSystem::UnloadContent(std::string_view contentName, bool unloadAllObjects) {
    // A name that no loaded bundle holds is ignored; unlike UnloadConfigData, this leaves built-in
    // records alone.
    if (BundleItem* holder = FindHolder(ToLower(contentName))) {
        Unload(*holder, unloadAllObjects);
    }
}

std::string ResourceSystem::GetSpriteFromCollection(std::string_view key, int index) {
    const SpriteCollection* collection = RequireSpriteCollection(key);
    return collection ? (*collection)[index] : std::string();
}

int ResourceSystem::SpriteCollectionItemCount(std::string_view key) {
    const SpriteCollection* collection = RequireSpriteCollection(key);
    return collection ? collection->ItemCount() : -1;
}

std::string ResourceSystem::GetPersistSprite(std::string_view key) const {
    const auto found = _persistSpriteTable.find(key);
    return found != _persistSpriteTable.end() ? found->second : std::string();
}

// The quiet lookup, for callers to whom a missing collection is no error; RequireSpriteCollection
// adds the log line.
const SpriteCollection* ResourceSystem::FindSpriteCollection(std::string_view key) {
    if (!_objectCollectionTable.contains(key)) {
        return nullptr;
    }
    return static_cast<const SpriteCollection*>(FindBuiltIn(key, RecordType::Of<SpriteCollection>()));
}

const SpriteCollection* ResourceSystem::RequireSpriteCollection(std::string_view key) {
    const SpriteCollection* collection = FindSpriteCollection(key);
    if (!collection) {
        Log::Error("{} , SpriteCollection not found", key);
    }
    return collection;
}

bool ResourceSystem::IsBundleExist(std::string_view bundleName) const {
    return _bundlesTable.contains(bundleName);
}

bool ResourceSystem::IsBundleLoaded(std::string_view bundleName) const {
    const auto found = _bundlesTable.find(bundleName);
    return found != _bundlesTable.end() && found->second.IsBundleLoad();
}

// The callback can run before this returns: for an unknown or loaded bundle, and for a remote one
// that the downloader cannot supply yet.
void ResourceSystem::LoadBundleAsync(std::string_view bundleName, Action<std::string_view> onLoadDone) {
    const auto found = _bundlesTable.find(bundleName);
    if (found == _bundlesTable.end()) {
        onLoadDone({});
    } else if (found->second.IsBundleLoad()) {
        onLoadDone(bundleName);
    } else if (found->second.bundleType == EBundleType::Local) {
        LoadLocalBundle(std::string(bundleName), std::move(onLoadDone));
    } else {
        LoadRemoteBundle(bundleName, std::move(onLoadDone));
    }
}

// The name is taken by value because the coroutine can outlive the caller's view. The item is held
// by reference across the wait, so its table entry must not be removed while a load runs.
Task<> ResourceSystem::LoadLocalBundle(std::string bundleName, Action<std::string_view> onDone) {
    BundleItem& item = _bundlesTable.at(bundleName);
    ++_counter;
    const auto loading = AssetBundle::LoadFromFileAsync(_engine, item.path, item.crc);
    const std::shared_ptr<const AssetBundle> bundle = co_await loading;
    --_counter;
    if (bundle) {
        Install(item, bundle);
    }
    onDone(bundle ? bundleName : std::string_view());
}

void ResourceSystem::LoadRemoteBundle(std::string_view bundleName, Action<std::string_view> onDone) {
    // Holds its own copy of onDone, since the branch for a refused request below still calls the
    // original.
    const auto finish = [this, onDone](std::shared_ptr<const AssetBundle> bundle, std::string_view name) {
        --_counter;
        onDone(OnRemoteBundleLoadDone(std::move(bundle), name) ? name : std::string_view());
    };
    const auto found = _bundlesTable.find(bundleName);
    const std::uint32_t crc = found != _bundlesTable.end() ? found->second.crc : 0;
    if (_downloadContent && _downloadContent->RequestContentAsync(bundleName, crc, {this, finish})) {
        // Counted only once the request is accepted. The callback follows on a later frame, so its
        // decrement cannot come before this.
        ++_counter;
    } else {
        onDone({});
    }
}

bool ResourceSystem::OnRemoteBundleLoadDone(std::shared_ptr<const AssetBundle> bundle, std::string_view bundleName) {
    const auto found = _bundlesTable.find(bundleName);
    if (!bundle || found == _bundlesTable.end()) {
        // The removal precedes the signal, so listeners find the bundle already unloaded.
        RemoveBundle(bundleName);
        _onContentDownloadFailed(bundleName);
        return false;
    }
    Log::Info("Loaded the remote bundle {}", bundleName);
    // Installed before the signal, so that listeners can ask for the bundle's content at once.
    Install(found->second, std::move(bundle));
    _onContentDownloadComplete(bundleName);
    return true;
}

void ResourceSystem::RemoveBundle(std::string_view bundleName) {
    if (_downloadContent) {
        _downloadContent->RemoveContext(bundleName);
    }
    if (const auto found = _bundlesTable.find(bundleName); found != _bundlesTable.end()) {
        Unload(found->second, true);
    }
}

BundleItem* ResourceSystem::FindHolder(std::string_view assetName) const {
    const auto found = _assetBundleObjectTable.find(assetName);
    return found != _assetBundleObjectTable.end() ? found->second : nullptr;
}

void ResourceSystem::Install(BundleItem& item, std::shared_ptr<const AssetBundle> bundle) {
    // Two loads of one bundle can overlap, because LoadBundleAsync checks only for a finished one.
    // The first to arrive stays and the second is dropped.
    if (item.IsBundleLoad()) {
        return;
    }
    item.bundle = std::move(bundle);
    for (const auto& [assetName, asset] : item.bundle->Contents()) {
        // If two loaded bundles hold the same asset name, the one installed last answers for it.
        _assetBundleObjectTable[assetName] = &item;
    }
}

void ResourceSystem::Unload(BundleItem& item, bool unloadAllObjects) {
    // The names go first, because FindContent uses a holder's bundle without a null check.
    std::erase_if(_assetBundleObjectTable, [&item](const auto& entry) { return entry.second == &item; });
    item.bundle.reset();
    // Records that are kept stay in the item's cache, so after a reload the same objects are
    // served without a new reading. Clearing them leaves pointers given out earlier dangling.
    if (unloadAllObjects) {
        item.records = {};
    }
}

void ResourceSystem::DownloadComplete(std::string_view bundleName) {
    // A finished download is loaded straight away. There is no caller to answer, so the outcome of
    // the load is told through the signals.
    LoadRemoteBundle(bundleName, nullptr);
}

void ResourceSystem::DownloadStop(std::string_view bundleName) {
    _onContentDownloadFailed(bundleName);
}

void ResourceSystem::DownloadStateCheck() {
    if (_downloadContent) {
        _downloadContent->RefreshContentsDownloadState();
    }
}

int ResourceSystem::DownloadingCount() const {
    return _downloadContent ? _downloadContent->DownloadTableCount() : 0;
}

float ResourceSystem::DownloadProgress(std::string_view bundleName) const {
    return _downloadContent ? _downloadContent->GetDownloadProgress(bundleName) : -1.0f;
}

void ResourceSystem::ForceStartDownload(std::string_view bundleName, Action<bool> onStart) {
    // Without a downloader nothing starts and onStart is not called.
    if (_downloadContent) {
        _downloadContent->ForceDownload(bundleName, std::move(onStart));
    }
}

bool ResourceSystem::IsBundleDownloaded(std::string_view bundleName) const {
    // The downloader alone decides, so without one the answer is false even for a local bundle.
    return _downloadContent && _downloadContent->IsContentExist(bundleName);
}

} // namespace Orvane::inline ResourceDomain
