/*
 * Declares the libcurl side of the transfer port: Head yields file details or nullopt, and Get
 * reports success as a bool.
 */
#pragma once

#include "platform/ports/i_http_transfer.h"

namespace Orvane {

/// File transfers through libcurl.
class CurlHttpTransfer final : public IHttpTransfer {
public:
    std::optional<HttpFileInfo> Head(const std::string& url, const std::function<bool()>& isWanted) override;
    bool Get(const std::string& url, std::int64_t startPos, IHttpBodyReceiver& receiver) override;
};

} // namespace Orvane
