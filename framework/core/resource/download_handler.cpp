/*
 * Runs a download as a series of steps: a head request for the size, opening or resuming the file,
 * then the body. During the body a worker pushes bytes into the pack queue while a second thread
 * writes them to disk. StarProcess moves _state through the steps; StopDownload changes it from
 * outside, and the running requests notice through IsRunning and IsWanted.
 */
#include "framework/core/resource/download_handler.h"

#include <thread>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded.h"
#include "framework/core/resource/download_file_name.h"

namespace Orvane::inline ResourceDomain {
namespace {

constexpr std::size_t BUFFERS_PER_FLUSH = 5;

} // namespace

DownloadHandler::DownloadHandler(std::size_t bufferSize, IHttpTransfer& http, Engine& engine)
    : _http(http), _engine(engine), _dataPackQueue(bufferSize) {}

Task<> DownloadHandler::StarProcess(std::string url, std::filesystem::path primaryFileName, Action<bool> onStart,
                                    Task<> previous) {
    // With auto-reconnect, a broken transfer goes round again from the head request, calls onStart
    // again and resumes at the file's size. A failed head request or open leaves the loop for
    // good.
    do {
        _startDate = _engine.Clock().UtcNow();
        _state = EDownloadState::GetInfo;
        co_await previous;
        const auto request = GetFileInfo(url);
        const std::optional<HttpFileInfo> info = co_await request;
        // The state is checked again because StopDownload may have run during the wait; without
        // this, Downloading would overwrite the stop.
        if (!info || _state != EDownloadState::GetInfo || !OpenFile(primaryFileName, *info)) {
            _state = EDownloadState::Stop;
            Guarded([&onStart] { onStart(false); });
            co_return;
        }
        _state = EDownloadState::Downloading;
        const Task<bool> transfer = Transfer(url);
        Guarded([&onStart] { onStart(true); });
        const bool isWhole = co_await transfer;
        // A stop during the transfer wins even if the file turned out whole.
        _state = isWhole && IsDownloading() ? EDownloadState::Complete : EDownloadState::Stop;
    } while (IsStop() && _isAutoReconnect);
}

void DownloadHandler::StopDownload() {
    // Cleared so that the loop in StarProcess does not take the stop for a broken transfer and
    // reconnect.
    _isAutoReconnect = false;
    _state = EDownloadState::Stop;
}

void DownloadHandler::Reset() {
    _currentPos = 0;
    _finalPos.reset();
    _downloadBytes = 0;
    _state = EDownloadState::None;
}

Task<std::optional<HttpFileInfo>> DownloadHandler::GetFileInfo(std::string url) {
    return _engine.RunOnWorker(
        [self = shared_from_this(), url] { return self->_http.Head(url, [&self] { return self->IsRunning(); }); });
}

bool DownloadHandler::OpenFile(const std::filesystem::path& primaryFileName, const HttpFileInfo& info) {
    _extension = DownloadExtension(info);
    _path = primaryFileName.string() + _extension;
    _finalPos = info.contentLength;

    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    // A missing file sets the error, which rules out resuming.
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(_path, error));
    // Without a length, or beyond it, there is no telling what the bytes on the disk are part of.
    const bool canResume = !error && _finalPos && size <= *_finalPos;
    // With 300 of 1000 bytes on the disk, writing appends from 300; with 1200 of 1000, the file is
    // emptied.
    _file = std::ofstream(_path, std::ios::binary | (canResume ? std::ios::app : std::ios::trunc));
    _currentPos = canResume ? size : 0;
    _downloadBytes = 0;
    _hasWriteFailed = false;
    if (!_file) {
        Log::Warning("Cannot write {}", _path.string());
    }
    return _file.is_open();
}

Task<bool> DownloadHandler::Transfer(std::string url) {
    return _engine.RunOnWorker([self = shared_from_this(), url] { return self->DownloadProcess(url); });
}

bool DownloadHandler::DownloadProcess(const std::string& url) {
    const std::int64_t startPos = _currentPos;
    // An empty _finalPos equals no number, so an unknown length is always fetched. A file already
    // at full length skips the request.
    bool hasEndedCleanly = startPos == _finalPos;
    if (!hasEndedCleanly) {
        _dataPackQueue.Reopen();
        const std::jthread writer([this] { WriteFileProcess(); });
        Guarded([&] { hasEndedCleanly = _http.Get(url, startPos, *this); });
        // Must come before the closing brace, where the jthread joins: the writer leaves its loop
        // only once the queue is closed.
        _dataPackQueue.Close();
    }
    _file.close();
    // Closing writes out the last buffered bytes and can fail, so the stream is tested after it.
    return _file && (_finalPos ? _currentPos == *_finalPos : hasEndedCleanly);
}

void DownloadHandler::OnBodyStart(bool isRange) {
    // Nothing is queued yet, so the writer is idle; and it appends, so it follows the file's end wherever that is.
    if (!isRange && _currentPos > 0) {
        std::filesystem::resize_file(_path, 0);
        _currentPos = 0;
    }
}

void DownloadHandler::OnBodyData(std::string_view bytes) {
    _downloadBytes += std::ssize(bytes);
    _dataPackQueue.Push(bytes);
}

void DownloadHandler::WriteFileProcess() {
    std::size_t unflushed = 0;
    while (std::optional<std::string> pack = _dataPackQueue.Pop()) {
        _file << *pack;
        unflushed += pack->size();
        // With buffers of 1000 bytes, the sixth full pack brings 6000 > 5000 and flushes.
        if (unflushed > BUFFERS_PER_FLUSH * _dataPackQueue.BufferSize()) {
            _file.flush();
            unflushed = 0;
        }
        if (!_file) {
            _hasWriteFailed = true;
            // Wakes a Push that waits for room, which no one would make any more.
            _dataPackQueue.Close();
            return;
        }
        _currentPos += std::ssize(*pack);
        _dataPackQueue.Recycle(std::move(*pack));
    }
}

} // namespace Orvane::inline ResourceDomain
