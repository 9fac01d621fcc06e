#include "framework/core/resource/default_content_downloader.h"

#include <algorithm>

#include "engine/base/file_system.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded.h"
#include "framework/core/resource/download_file_name.h"

namespace Orvane::inline ResourceDomain {
namespace {

constexpr std::size_t BUFFER_SIZE = 2048;

} // namespace

DefaultContentDownloader::DefaultContentDownloader(IHttpTransfer& http, Engine& engine, int parrallelDownloadCount)
    : _http(http),
      _engine(engine),
      _preferences(engine.Preferences()),
      _saveDownloadPath(engine.DataFolder() / "DownloadContent"),
      _parallelDownloadCount(parrallelDownloadCount) {
    engine.Files().CreateFolders(_saveDownloadPath);
    // The engine waits for its workers before it goes, and a download can take minutes.
    engine.Quitting.Add({this, &DefaultContentDownloader::StopAndClearAll});
}

DefaultContentDownloader::~DefaultContentDownloader() {
    StopAndClearAll();
}

bool DefaultContentDownloader::IsBundleComplete(std::string_view bundleName) const {
    return _preferences.GetInt(bundleName) > 0;
}

void DefaultContentDownloader::StopAndClearAll() {
    for (const Download& download : std::exchange(_downloadTable, {})) {
        download.handler->StopDownload();
    }
}

void DefaultContentDownloader::Initialization(std::string_view mainServerAddress, bool isAutoDownload) {
    _serverUrl = mainServerAddress;
    _isAutoDownload = isAutoDownload;
    for (const std::string& name : _downloadList) {
        if (_isAutoDownload && HasFreeSlot() && !FindHandler(name)) {
            const HandlerPtr handler = AssignHandler(name);
            if (_engine.IsNetworkReachable()) {
                StartDownload(name, handler, nullptr);
            }
        }
    }
}

void DefaultContentDownloader::RefreshContentsDownloadState() {
    if (!_engine.IsNetworkReachable()) {
        return;
    }
    int budget = _parallelDownloadCount;
    for (const std::string& name : _downloadList) {
        HandlerPtr handler = FindHandler(name);
        if (!handler && _isAutoDownload && HasFreeSlot()) {
            handler = AssignHandler(name);
        }
        if (handler && handler->IsStop()) {
            StartDownload(name, handler, nullptr);
        }
        if (handler && --budget < 1) {
            return;
        }
    }
}

float DefaultContentDownloader::GetDownloadProgress(std::string_view bundleName) const {
    const HandlerPtr handler = FindHandler(bundleName);
    if (!handler) {
        return static_cast<float>(_preferences.GetInt(bundleName, -1));
    }
    if (handler->FinalPos() == 0) {
        return 0.0f;
    }
    return std::min(static_cast<float>(handler->CurrentPos()) / static_cast<float>(handler->FinalPos()), 1.0f);
}

void DefaultContentDownloader::ForceDownload(std::string_view bundleName, Action<bool> onStart) {
    HandlerPtr handler = FindHandler(bundleName);
    if (!handler) {
        if (DownloadTableCount() > _parallelDownloadCount) {
            const auto oldest = std::ranges::min_element(
                _downloadTable, {}, [](const Download& download) { return download.handler->StartDate(); });
            const HandlerPtr evicted = oldest->handler;
            _downloadTable.erase(oldest);
            if (evicted->IsRunning()) {
                // It returns to the pool when its attempt has ended.
                evicted->StopDownload();
            } else {
                ReturnHandler(evicted);
            }
        }
        handler = AssignHandler(bundleName);
    }
    if (handler->IsStop()) {
        StartDownload(std::string(bundleName), handler, std::move(onStart));
    }
}

void DefaultContentDownloader::RegisterForCallbacks(Action<std::string_view> downloadComplete,
                                                    Action<std::string_view> downloadStop) {
    _onDownloadedComplete.Add(std::move(downloadComplete));
    _onDownloadFailed.Add(std::move(downloadStop));
}

bool DefaultContentDownloader::RequestContentAsync(std::string_view bundleName, std::uint32_t crc,
                                                   BundleCallback onRemoteBundleLoadDone) {
    if (!IsBundleComplete(bundleName)) {
        _downloadList.emplace_back(bundleName);
        return false;
    }
    LoadContent(std::string(bundleName), crc, std::move(onRemoteBundleLoadDone));
    return true;
}

void DefaultContentDownloader::RemoveContext(std::string_view bundleName) {
    _preferences.SetInt(bundleName, 0);
}

DefaultContentDownloader::HandlerPtr DefaultContentDownloader::FindHandler(std::string_view bundleName) const {
    const auto found = std::ranges::find(_downloadTable, bundleName, &Download::bundleName);
    return found != _downloadTable.end() ? found->handler : nullptr;
}

DefaultContentDownloader::HandlerPtr DefaultContentDownloader::AssignHandler(std::string_view bundleName) {
    if (_handlerPool.empty()) {
        _handlerPool.push_back(std::make_shared<DownloadHandler>(BUFFER_SIZE, _http, _engine));
    }
    _downloadTable.push_back({std::string(bundleName), std::move(_handlerPool.back())});
    _handlerPool.pop_back();
    return _downloadTable.back().handler;
}

void DefaultContentDownloader::ReturnHandler(HandlerPtr handler) {
    handler->Reset();
    _handlerPool.push_back(std::move(handler));
}

Task<> DefaultContentDownloader::StartDownload(std::string bundleName, HandlerPtr handler, Action<bool> onStart) {
    const Task<> previous = _attempts.try_emplace(bundleName, CompletedTask()).first->second;
    handler->SetAutoReconnect(false);
    const Task<> attempt =
        handler->StarProcess(_serverUrl + bundleName, _saveDownloadPath / bundleName, onStart, previous);
    _attempts.insert_or_assign(bundleName, attempt);
    co_await attempt;
    OnAttemptEnded(bundleName, handler);
}

void DefaultContentDownloader::OnAttemptEnded(const std::string& bundleName, const HandlerPtr& handler) {
    if (!handler->IsComplete() || !MarkComplete(bundleName, handler->Extension())) {
        // A handler in the table keeps its place, for a refresh to restart it; `onStart` may have done so already.
        if (FindHandler(bundleName) != handler) {
            ReturnHandler(handler);
        } else if (handler->IsComplete()) {
            handler->StopDownload();
        }
        _onDownloadFailed(bundleName);
        return;
    }
    if (const auto wish = std::ranges::find(_downloadList, bundleName); wish != _downloadList.end()) {
        _downloadList.erase(wish);
    }
    std::erase_if(_downloadTable, [&handler](const Download& download) { return download.handler == handler; });
    ReturnHandler(handler);
    _onDownloadedComplete(bundleName);
    StartPendingContent();
}

bool DefaultContentDownloader::MarkComplete(const std::string& bundleName, std::string_view extension) {
    try {
        _engine.Files().Replace(ExtensionNote(bundleName), extension);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return false;
    }
    _preferences.SetInt(bundleName, 1);
    return true;
}

void DefaultContentDownloader::StartPendingContent() {
    for (const std::string& name : _downloadList) {
        if (_isAutoDownload && HasFreeSlot() && !FindHandler(name)) {
            StartDownload(name, AssignHandler(name), nullptr);
        }
    }
}

Task<> DefaultContentDownloader::LoadContent(std::string bundleName, std::uint32_t crc, BundleCallback onDone) {
    const std::filesystem::path file = LocalFile(bundleName);
    const auto loading = AssetBundle::LoadFromFileAsync(_engine, file, crc);
    const std::shared_ptr<const AssetBundle> bundle = co_await loading;
    if (!bundle) {
        Guarded([&] { _engine.Files().Remove(file); });
        _preferences.DeleteKey(bundleName);
        _downloadList.insert(_downloadList.begin(), bundleName);
    }
    onDone(bundle, bundleName);
}

std::filesystem::path DefaultContentDownloader::ExtensionNote(const std::string& bundleName) const {
    return _saveDownloadPath / (bundleName + "@extension");
}

std::filesystem::path DefaultContentDownloader::LocalFile(const std::string& bundleName) const {
    std::optional<std::string> noted;
    Guarded([&] { noted = _engine.Files().Read(ExtensionNote(bundleName)); });
    return _saveDownloadPath / (bundleName + SafeExtension(noted ? *noted : DEFAULT_DOWNLOAD_EXTENSION));
}

} // namespace Orvane::inline ResourceDomain
