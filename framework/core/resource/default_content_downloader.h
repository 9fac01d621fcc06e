#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/download_handler.h"
#include "framework/core/resource/i_content_downloder.h"

namespace Orvane {
class Preferences;
} // namespace Orvane

namespace Orvane::inline ResourceDomain {

/// Downloads bundles into the data folder, a few at a time, and notes the complete ones in the preferences.
class DefaultContentDownloader final : public IContentDownloder, public Trackable {
public:
    using Dependencies = Needs<IHttpTransfer&, Engine&>;
    DefaultContentDownloader(IHttpTransfer& http, Engine& engine, int parrallelDownloadCount = 2);
    ~DefaultContentDownloader() override;

    bool IsBundleComplete(std::string_view bundleName) const;
    /// The running attempts end by themselves soon after, and report a failure.
    void StopAndClearAll();

    int DownloadTableCount() const override { return static_cast<int>(_downloadTable.size()); }
    void RefreshContentsDownloadState() override;
    float GetDownloadProgress(std::string_view bundleName) const override;
    void ForceDownload(std::string_view bundleName, Action<bool> onStart) override;
    bool IsContentExist(std::string_view bundleName) const override { return IsBundleComplete(bundleName); }
    void Initialization(std::string_view mainServerAddress, bool isAutoDownload) override;
    void RegisterForCallbacks(Action<std::string_view> downloadComplete,
                              Action<std::string_view> downloadStop) override;
    bool RequestContentAsync(std::string_view bundleName, std::uint32_t crc,
                             BundleCallback onRemoteBundleLoadDone) override;
    void RemoveContext(std::string_view bundleName) override;

private:
    using HandlerPtr = std::shared_ptr<DownloadHandler>;

    struct Download {
        std::string bundleName;
        HandlerPtr handler;
    };

    HandlerPtr FindHandler(std::string_view bundleName) const;
    HandlerPtr AssignHandler(std::string_view bundleName);
    void ReturnHandler(HandlerPtr handler);
    bool HasFreeSlot() const { return DownloadTableCount() < _parallelDownloadCount; }

    Task<> StartDownload(std::string bundleName, HandlerPtr handler, Action<bool> onStart);
    void OnAttemptEnded(const std::string& bundleName, const HandlerPtr& handler);
    /// Says whether the bundle could be noted as complete.
    bool MarkComplete(const std::string& bundleName, std::string_view extension);
    void StartPendingContent();

    Task<> LoadContent(std::string bundleName, std::uint32_t crc, BundleCallback onDone);
    /// The server chooses a file's extension, so that is kept in a note beside it for later runs.
    std::filesystem::path ExtensionNote(const std::string& bundleName) const;
    std::filesystem::path LocalFile(const std::string& bundleName) const;

    IHttpTransfer& _http;
    Engine& _engine;
    Preferences& _preferences;
    const std::filesystem::path _saveDownloadPath;
    const int _parallelDownloadCount;
    std::string _serverUrl;
    bool _isAutoDownload = false;
    Signal<std::string_view> _onDownloadedComplete;
    Signal<std::string_view> _onDownloadFailed;
    std::vector<Download> _downloadTable;
    /// Wanted and not complete, in wish order.
    std::vector<std::string> _downloadList;
    std::vector<HandlerPtr> _handlerPool;
    /// The latest attempt at each bundle, which may still be ending after it has lost its place in the table.
    TextMap<Task<>> _attempts;
};

} // namespace Orvane::inline ResourceDomain
