#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

/// What a server says of a file.
struct HttpFileInfo {
    std::optional<std::string> contentDisposition;
    std::optional<std::string> contentType;
    std::optional<std::int64_t> contentLength;
};

/// Takes a body as it arrives.
class IHttpBodyReceiver {
public:
    virtual ~IHttpBodyReceiver() = default;

    /// Called once, before any data. Unless `isRange`, the server is sending the whole file.
    virtual void OnBodyStart(bool isRange) = 0;
    virtual void OnBodyData(std::string_view bytes) = 0;
    /// Asked at least once a second; false gives the transfer up.
    virtual bool IsWanted() const = 0;
};

/// HTTP for files too large to hold in memory. Both calls block, so they belong on a worker; several may run at once.
class IHttpTransfer {
public:
    virtual ~IHttpTransfer() = default;

    /// None without an answer, for an error status, and once `isWanted` has given false.
    virtual std::optional<HttpFileInfo> Head(const std::string& url, const std::function<bool()>& isWanted) = 0;
    /// Asks for the file from `startPos` on. True when the body ended cleanly.
    virtual bool Get(const std::string& url, std::int64_t startPos, IHttpBodyReceiver& receiver) = 0;
};

} // namespace Orvane
