/*
 * A bounded queue between one thread that pushes and one that pops, with a pool of spare buffers
 * beside it. One mutex guards the packs, the pool and the closed flag, and one condition variable
 * serves both waits, for room and for packs. After Close, Reopen has to come before the next Push.
 */
#include "framework/core/resource/download_pack_queue.h"

namespace Orvane::inline ResourceDomain {

DownloadPackQueue::DownloadPackQueue(std::size_t bufferSize)
    : _bufferSize(bufferSize), _bytePool(INITIAL_BUFFER_COUNT, std::string(bufferSize, '\0')) {}

void DownloadPackQueue::Push(std::string_view bytes) {
    std::unique_lock lock(_mutex);
    while (!bytes.empty()) {
        _changed.wait(lock, [this] { return _isClosed || _packs.size() < MAX_PACK_COUNT; });
        if (_isClosed) {
            return;
        }
        std::string& pack = _packs.emplace_back();
        if (!_bytePool.empty()) {
            pack = std::move(_bytePool.back());
            _bytePool.pop_back();
        }
        // Long input is cut up: with buffers of 4 bytes, 10 bytes become packs of 4, 4 and 2.
        pack.assign(bytes.substr(0, _bufferSize));
        bytes.remove_prefix(pack.size());
        _changed.notify_all();
    }
}

std::optional<std::string> DownloadPackQueue::Pop() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _isClosed || !_packs.empty(); });
    // Reached with no packs only after Close, so packs queued before it are still handed out.
    if (_packs.empty()) {
        return std::nullopt;
    }
    std::string pack = std::move(_packs.front());
    _packs.pop_front();
    _changed.notify_all();
    return pack;
}

void DownloadPackQueue::Recycle(std::string buffer) {
    const std::lock_guard lock(_mutex);
    _bytePool.push_back(std::move(buffer));
}

void DownloadPackQueue::Close() {
    const std::lock_guard lock(_mutex);
    _isClosed = true;
    _changed.notify_all();
}

void DownloadPackQueue::Reopen() {
    const std::lock_guard lock(_mutex);
    // Packs that were never popped give their buffers back to the pool.
    _bytePool.insert(_bytePool.end(), std::make_move_iterator(_packs.begin()), std::make_move_iterator(_packs.end()));
    _packs.clear();
    _isClosed = false;
}

} // namespace Orvane::inline ResourceDomain
