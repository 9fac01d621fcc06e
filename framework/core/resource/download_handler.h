#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/delegate.h"
#include "engine/base/task.h"
#include "framework/core/resource/download_pack_queue.h"
#include "platform/ports/i_http_transfer.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline ResourceDomain {

/// Fetches one file at a time, and continues a partly written one. A worker reads the network while a second thread
/// writes the file; the worker shares ownership of the handler, so make it with make_shared.
class DownloadHandler final : public Trackable,
                              public std::enable_shared_from_this<DownloadHandler>,
                              private IHttpBodyReceiver {
public:
    enum class EDownloadState { None, GetInfo, Downloading, Stop, Complete };

    DownloadHandler(std::size_t bufferSize, IHttpTransfer& http, Engine& engine);

    /// Completes once the attempt has wholly ended and its file is closed. It begins after `previous`, an earlier
    /// attempt at the same file. `onStart` learns whether the body is going to be read.
    Task<> StarProcess(std::string url, std::filesystem::path primaryFileName, Action<bool> onStart,
                       Task<> previous = CompletedTask());
    void StopDownload();
    /// Only between attempts.
    void Reset();
    void ResetByteCount() { _downloadBytes = 0; }

    std::int64_t CurrentPos() const { return _currentPos; }
    /// 0 while the size is unknown.
    std::int64_t FinalPos() const { return _finalPos.value_or(0); }
    /// In this attempt.
    std::int64_t DownloadBytes() const { return _downloadBytes; }
    /// What was added to the primary file name.
    const std::string& Extension() const { return _extension; }
    DateTime StartDate() const { return _startDate; }
    bool IsAutoReconnect() const { return _isAutoReconnect; }
    void SetAutoReconnect(bool isAutoReconnect) { _isAutoReconnect = isAutoReconnect; }

    bool IsComplete() const { return _state == EDownloadState::Complete; }
    bool IsStop() const { return _state == EDownloadState::None || _state == EDownloadState::Stop; }
    bool IsRunning() const { return !IsStop() && !IsComplete(); }
    bool IsDownloading() const { return _state == EDownloadState::Downloading; }

private:
    Task<std::optional<HttpFileInfo>> GetFileInfo(std::string url);
    bool OpenFile(const std::filesystem::path& primaryFileName, const HttpFileInfo& info);
    /// Gives whether the file is now whole.
    Task<bool> Transfer(std::string url);

    // On the worker.
    bool DownloadProcess(const std::string& url);
    void OnBodyStart(bool isRange) override;
    void OnBodyData(std::string_view bytes) override;
    bool IsWanted() const override { return IsDownloading() && !_hasWriteFailed; }

    // On the writer's thread.
    void WriteFileProcess();

    IHttpTransfer& _http;
    Engine& _engine;
    DownloadPackQueue _dataPackQueue;
    std::filesystem::path _path;
    std::string _extension;
    std::ofstream _file;
    std::optional<std::int64_t> _finalPos;
    std::atomic<std::int64_t> _currentPos = 0;
    std::atomic<std::int64_t> _downloadBytes = 0;
    std::atomic<EDownloadState> _state = EDownloadState::None;
    std::atomic<bool> _hasWriteFailed = false;
    DateTime _startDate;
    bool _isAutoReconnect = false;
};

} // namespace Orvane::inline ResourceDomain
