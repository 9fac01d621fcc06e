#include "platform/local/curl_http_transfer.h"

#include <memory>
#include <utility>

#include <curl/curl.h>

#include "engine/base/log.h"

namespace Orvane {
namespace {

constexpr long STALL_SECONDS = 30;
constexpr long MAX_REDIRECTS = 5;
constexpr long PARTIAL_CONTENT = 206;

/// One request, with what both kinds have in common.
class Request {
public:
    Request(const std::string& url, std::function<bool()> isWanted) : _isWanted(std::move(isWanted)) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, STALL_SECONDS);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        Set(CURLOPT_NOPROGRESS, 0L);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    }
    Request(const Request&) = delete;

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

    std::optional<std::string> Header(const char* name) const {
        curl_header* header = nullptr;
        if (curl_easy_header(_handle.get(), name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
            return std::nullopt;
        }
        return header->value;
    }

    long Status() const { return Info<long>(CURLINFO_RESPONSE_CODE); }
    bool IsSuccess() const { return Status() / 100 == 2; }
    bool Perform() { return curl_easy_perform(_handle.get()) == CURLE_OK && IsSuccess(); }

private:
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Request*>(self)->_isWanted() ? 0 : 1;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
    std::function<bool()> _isWanted;
};

/// Passes a successful reply's body on; an error page never reaches the receiver.
struct BodyRelay {
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self) {
        auto& relay = *static_cast<BodyRelay*>(self);
        if (!relay.request.IsSuccess() || !relay.receiver.IsWanted()) {
            return 0;
        }
        // An exception must not unwind through the C library.
        try {
            relay.Start();
            relay.receiver.OnBodyData({data, size});
            return size;
        } catch (...) {
            Log::Exception(std::current_exception());
            return 0;
        }
    }

    void Start() {
        if (!std::exchange(hasStarted, true)) {
            receiver.OnBodyStart(request.Status() == PARTIAL_CONTENT);
        }
    }

    const Request& request;
    IHttpBodyReceiver& receiver;
    bool hasStarted = false;
};

} // namespace

CurlHttpTransfer::CurlHttpTransfer() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpTransfer::~CurlHttpTransfer() {
    curl_global_cleanup();
}

std::optional<HttpFileInfo> CurlHttpTransfer::Head(const std::string& url, const std::function<bool()>& isWanted) {
    Request request(url, isWanted);
    request.Set(CURLOPT_NOBODY, 1L);
    if (!request.Perform()) {
        return std::nullopt;
    }
    const auto length = request.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return HttpFileInfo{request.Header("Content-Disposition"), request.Header("Content-Type"),
                        length >= 0 ? std::optional<std::int64_t>(length) : std::nullopt};
}

bool CurlHttpTransfer::Get(const std::string& url, std::int64_t startPos, IHttpBodyReceiver& receiver) {
    Request request(url, [&receiver] { return receiver.IsWanted(); });
    BodyRelay relay{request, receiver};
    if (startPos > 0) {
        request.Set(CURLOPT_RANGE, fmt::format("{}-", startPos).c_str());
    }
    request.Set(CURLOPT_WRITEDATA, &relay);
    request.Set(CURLOPT_WRITEFUNCTION, &BodyRelay::OnData);
    if (!request.Perform()) {
        return false;
    }
    relay.Start();
    return true;
}

} // namespace Orvane
