/*
 * Sets up the curl options that every request shares and lets the owner's isWanted callback stop a
 * running transfer. The handle keeps a pointer to this object, so the object must stay in place.
 */
#include "platform/local/curl_request.h"

#include <utility>

namespace Orvane {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long STALL_SECONDS = 30;

} // namespace

CurlRequest::CurlRequest(const std::string& url, std::function<bool()> isWanted) : _isWanted(std::move(isWanted)) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
    // Gives up when the transfer stays below 1 byte per second for 30 seconds; a slow but moving
    // download may go on.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
    // Curl calls the progress function only with this switched off.
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
}

std::optional<std::string> CurlRequest::Header(const char* name) const {
    curl_header* header = nullptr;
    if (curl_easy_header(_handle.get(), name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
        return std::nullopt;
    }
    return header->value;
}

// Any non-zero result makes curl abort the transfer.
int CurlRequest::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<CurlRequest*>(self)->_isWanted() ? 0 : 1;
}

} // namespace Orvane
