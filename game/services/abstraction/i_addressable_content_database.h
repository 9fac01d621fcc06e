#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/delegate.h"
#include "engine/base/json.h"
#include "engine/base/task.h"
#include "game/pellory.h"

namespace Pellory {

/// Restaurants and festival pictures by key: content that may have to be downloaded first.
class IAddressableContentDatabase {
public:
    virtual ~IAddressableContentDatabase() = default;

    /// Also starts fetching what is missing.
    virtual bool IsContentDownloaded(std::string_view key) = 0;
    /// Yields whether the content arrived. Only the call that starts the download has its `onComplete` called.
    virtual Task<bool> DownloadContentAsync(std::string key, Action<> onComplete = {}) = 0;
    /// From 0 to 1, or -1 for a key that `DownloadContentAsync` is not fetching and has not fetched.
    virtual float DownloadProgress(std::string_view key) const = 0;
    virtual Task<std::optional<JsonView>> GetContentJsonAsync(std::string key) = 0;
    virtual Task<bool> IsContentDownloadedAsync(std::string key) = 0;
    virtual void ClearContent(std::string_view key) = 0;

    /// Yields none for a key that the catalogue lacks; fails with DataError when the content is not a `T`.
    template <class T>
    Task<std::optional<T>> GetContentAsync(std::string key) {
        const std::optional<JsonView> content = co_await GetContentJsonAsync(key);
        co_return content ? std::optional(content->As<T>()) : std::nullopt;
    }
};

} // namespace Pellory
