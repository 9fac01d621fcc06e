#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/base/task.h"
#include "framework/core/resource/record_type.h"

namespace Orvane::inline ResourceDomain {

/// Records by name: from a loaded bundle when one holds the name, otherwise from the built-in assets. A record belongs
/// to the database and is shared by all who ask, until it is unloaded. Null means missing, faulty or of another type.
class IContentDatabase {
public:
    virtual ~IContentDatabase() = default;

    template <class T>
    T* GetContent(std::string_view contentName) {
        return static_cast<T*>(FindContent(contentName, RecordType::Of<T>()));
    }

    /// Answers on a later frame.
    template <class T>
    Task<> GetContentAsync(std::string contentName, Action<T*> onLoad) {
        const Task<void*> request = FindContentAsync(std::move(contentName), RecordType::Of<T>());
        onLoad(static_cast<T*>(co_await request));
    }

    virtual bool IsContentLoaded(std::string_view name) const = 0;
    /// Unloads the bundle that holds the asset; the records already read stay unless `unloadAllObjects`.
    virtual void UnloadContent(std::string_view contentName, bool unloadAllObjects) = 0;

    virtual bool IsBundleExist(std::string_view bundleName) const = 0;
    virtual bool IsBundleLoaded(std::string_view bundleName) const = 0;
    /// Always answers: with the bundle's name, or with an empty one when it could not be loaded.
    virtual void LoadBundleAsync(std::string_view bundleName, Action<std::string_view> onLoadDone) = 0;
    virtual void RemoveBundle(std::string_view bundleName) = 0;

    virtual int DownloadingCount() const = 0;
    /// From 0 to 1, or -1 when nothing is known of the bundle.
    virtual float DownloadProgress(std::string_view bundleName) const = 0;
    virtual void ForceStartDownload(std::string_view bundleName, Action<bool> onStart) = 0;
    virtual bool IsBundleDownloaded(std::string_view bundleName) const = 0;
    virtual Signal<std::string_view>& OnContentDownloadComplete() = 0;
    virtual Signal<std::string_view>& OnContentDownloadFailed() = 0;

private:
    virtual void* FindContent(std::string_view name, RecordType type) = 0;
    virtual Task<void*> FindContentAsync(std::string name, RecordType type) = 0;
};

} // namespace Orvane::inline ResourceDomain
