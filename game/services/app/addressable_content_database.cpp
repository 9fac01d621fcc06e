/*
 * Fetches content by key through the loader and remembers the downloads it started, so that later
 * requests can join them and progress can be read. A successful download stays in the map until
 * ClearContent removes it; a failed one is dropped, so the next request starts afresh.
 */
#include "game/services/app/addressable_content_database.h"

namespace Pellory {

bool AddressableContentDatabase::IsContentDownloaded(std::string_view key) {
    return _loader.Download(key)->Progress() == 1.0f;
}

Task<bool> AddressableContentDatabase::DownloadContentAsync(std::string key, Action<> onComplete) {
    if (const auto known = _downloadingAssets.find(key); known != _downloadingAssets.end()) {
        co_return co_await known->second->Completion();
    }

    // This local pointer keeps the download alive while waiting, even if ClearContent erases the
    // map's entry meanwhile.
    const std::shared_ptr<IContentDownload> download = _loader.Download(key);
    _downloadingAssets.emplace(key, download);
    bool hasArrived = false;
    try {
        hasArrived = co_await download->Completion();
    } catch (...) {
        Forget(download);
        // An exception goes on to the caller and skips onComplete, whereas a plain false result
        // still reaches it.
        throw;
    }
    if (!hasArrived) {
        Forget(download);
    }
    onComplete();
    co_return hasArrived;
}

float AddressableContentDatabase::DownloadProgress(std::string_view key) const {
    const auto known = _downloadingAssets.find(key);
    // -1 marks a key with no remembered download, which keeps it apart from a download that stands
    // at 0.
    return key.empty() || known == _downloadingAssets.end() ? -1.0f : known->second->Progress();
}

Task<std::optional<JsonView>> AddressableContentDatabase::GetContentJsonAsync(std::string key) {
    return _loader.Load(std::move(key));
}

Task<bool> AddressableContentDatabase::IsContentDownloadedAsync(std::string key) {
    const std::shared_ptr<IContentDownload> download = _loader.Download(key);
    co_await download->Completion();
    co_return download->Progress() == 1.0f;
}

void AddressableContentDatabase::ClearContent(std::string_view key) {
    _loader.ClearCache(key);
    _downloadingAssets.erase(std::string(key));
}

// By identity, because the key may meanwhile have been cleared and asked for again.
void AddressableContentDatabase::Forget(const std::shared_ptr<IContentDownload>& download) {
    std::erase_if(_downloadingAssets, [&](const auto& entry) { return entry.second == download; });
}

} // namespace Pellory
