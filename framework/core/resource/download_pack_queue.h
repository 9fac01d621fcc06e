#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::inline ResourceDomain {

/// Carries a download's bytes from the network thread to the writer, in buffers that are used again and again.
class DownloadPackQueue {
public:
    explicit DownloadPackQueue(std::size_t bufferSize);

    std::size_t BufferSize() const { return _bufferSize; }

    /// Blocks while the writer is too far behind. After Close the bytes are dropped.
    void Push(std::string_view bytes);
    /// Blocks for the next pack; none once the queue is closed and drained.
    std::optional<std::string> Pop();
    void Recycle(std::string buffer);
    void Close();
    /// Drops what an earlier attempt left.
    void Reopen();

private:
    static constexpr int INITIAL_BUFFER_COUNT = 5;
    static constexpr std::size_t MAX_PACK_COUNT = 5000;

    const std::size_t _bufferSize;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _bytePool;
    std::deque<std::string> _packs;
    bool _isClosed = false;
};

} // namespace Orvane::inline ResourceDomain
