/*
 * Gives variables, sprites and content by name, and follows bundles from download through loading
 * to removal. Callers reach it through three interfaces; the raw lookups behind them are private
 * overrides, called through a base or from inside the class. Bundle state sits in one table, while
 * another maps text keys to bundle items by plain pointer. A counter of loads under way tells
 * whether loading is over, and two signals report how downloads ended.
 */
#pragma once

#include <set>
#include <string>

#include "engine/base/routine.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/bundle_item.h"
#include "framework/core/resource/i_content_database.h"
#include "framework/core/resource/i_content_downloder.h"
#include "framework/core/resource/i_remote_data_handler.h"
#include "framework/core/resource/i_resource_config.h"
#include "framework/core/resource/i_sprite_database.h"
#include "framework/core/resource/i_variable_database.h"

namespace Orvane::inline ResourceDomain {

/// Named access to the packaged data and to the bundles of the manifest.
class ResourceSystem final : public IVariableDatabase,
                             public IContentDatabase,
                             public ISpriteDatabase,
                             public Trackable {
public:
    using Dependencies = Needs<IRemoteDataHandler*, IContentDownloder*, IResourceConfig&, Engine&>;
    // The engine and the config are kept by reference and the two handlers as plain pointers, so
    // all four must outlive this object.
    ResourceSystem(IRemoteDataHandler* remoteDataHandler, IContentDownloder* downloadContentHandler,
                   const IResourceConfig& resourceConfig, Engine& engine);

    /// The variables and sprites are there from construction; this waits for the bundles that are being loaded.
    Task<> WaitForLoading();
    Routine WaitForLoadingCoroutine();
    // The count starts at 0, so this is true before a load has raised it as well as after the last
    // one ends. It speaks for all loads together; for a single bundle ask IsBundleLoaded.
    bool IsLoad() const { return _counter <= 0; }
    void DownloadStateCheck();

    void UnloadConfigData(std::string_view assetName) override;

    bool IsContentLoaded(std::string_view name) const override;
    void UnloadContent(std::string_view contentName, bool unloadAllObjects) override;
    bool IsBundleExist(std::string_view bundleName) const override;
    bool IsBundleLoaded(std::string_view bundleName) const override;
    void LoadBundleAsync(std::string_view bundleName, Action<std::string_view> onLoadDone) override;
    void RemoveBundle(std::string_view bundleName) override;
    int DownloadingCount() const override;
    float DownloadProgress(std::string_view bundleName) const override;
    void ForceStartDownload(std::string_view bundleName, Action<bool> onStart) override;
    bool IsBundleDownloaded(std::string_view bundleName) const override;
    Signal<std::string_view>& OnContentDownloadComplete() override { return _onContentDownloadComplete; }
    Signal<std::string_view>& OnContentDownloadFailed() override { return _onContentDownloadFailed; }

    std::string GetSpriteFromCollection(std::string_view key, int index) override;
    int SpriteCollectionItemCount(std::string_view key) override;
    std::string GetPersistSprite(std::string_view key) const override;
    const SpriteCollection* FindSpriteCollection(std::string_view key) override;

private:
    // The result is untyped: the caller has to cast it to the type that `type` stands for, and the
    // compiler cannot catch a mismatch.
    void* FindDataObject(std::string_view key, RecordType type) override;
    Variable FindVariable(std::string_view variableKey) const override;
    void* FindContent(std::string_view name, RecordType type) override;
    // Takes the name by value, unlike FindContent: the task can outlast the call, and a view into
    // the caller's text could dangle by then.
    Task<void*> FindContentAsync(std::string name, RecordType type) override;

    void LoadResourceData();
    void* FindBuiltIn(std::string_view name, RecordType type);
    const SpriteCollection* RequireSpriteCollection(std::string_view key);

    /// The loaded bundle that holds the asset.
    BundleItem* FindHolder(std::string_view assetName) const;
    Task<> LoadLocalBundle(std::string bundleName, Action<std::string_view> onDone);
    void LoadRemoteBundle(std::string_view bundleName, Action<std::string_view> onDone);
    bool OnRemoteBundleLoadDone(std::shared_ptr<const AssetBundle> bundle, std::string_view bundleName);
    void Install(BundleItem& item, std::shared_ptr<const AssetBundle> bundle);
    void Unload(BundleItem& item, bool unloadAllObjects);
    void DownloadComplete(std::string_view bundleName);
    void DownloadStop(std::string_view bundleName);

    IRemoteDataHandler* _remoteData;
    IContentDownloder* _downloadContent;
    const IResourceConfig& _resourceConfig;
    Engine& _engine;
    BundleTable _bundlesTable;
    // Plain pointers that own nothing: an entry must go before the BundleItem it points to is
    // destroyed.
    TextMap<BundleItem*> _assetBundleObjectTable;
    // `std::less<>` lets a string_view be looked up without building a string first.
    std::set<std::string, std::less<>> _objectCollectionTable;
    TextMap<Variable> _variableTable;
    TextMap<std::string> _persistSpriteTable;
    RecordCache _builtInRecords;
    /// Bundle loads under way.
    int _counter = 0;
    Signal<std::string_view> _onContentDownloadComplete;
    Signal<std::string_view> _onContentDownloadFailed;
};

} // namespace Orvane::inline ResourceDomain
