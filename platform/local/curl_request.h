#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <curl/curl.h>

namespace Orvane {

/// One blocking HTTP or HTTPS request that follows redirects, and is given up once `isWanted` says no.
class CurlRequest {
public:
    CurlRequest(const std::string& url, std::function<bool()> isWanted);
    CurlRequest(const CurlRequest&) = delete;

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(_handle.get(), info, &value);
        return value;
    }

    /// True when a whole reply came, whatever its status.
    bool Perform() { return curl_easy_perform(_handle.get()) == CURLE_OK; }

    int Status() const { return static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)); }
    bool IsSuccess() const { return Status() / 100 == 2; }
    std::optional<std::string> Header(const char* name) const;

private:
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::function<bool()> _isWanted;
};

} // namespace Orvane
