/*
 * Fetches a file's headers, or streams its body to a receiver, blocking the calling thread until
 * done. Get points curl at a BodyRelay on its own stack, which checks status and interest for each
 * chunk before passing it on. The receiver hears OnBodyStart once, ahead of any data.
 */
#include "platform/local/curl_http_transfer.h"

#include <utility>

#include "engine/base/log.h"
#include "platform/local/curl_request.h"

namespace Orvane {
namespace {

constexpr int PARTIAL_CONTENT = 206;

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

    // Runs on the first chunk because the status is known only once the headers are in. True tells
    // the receiver that the server honoured the range; a plain 200 gives false, as the body then
    // starts at byte 0.
    void Start() {
        if (!std::exchange(hasStarted, true)) {
            receiver.OnBodyStart(request.Status() == PARTIAL_CONTENT);
        }
    }

    const CurlRequest& request;
    IHttpBodyReceiver& receiver;
    bool hasStarted = false;
};

} // namespace

std::optional<HttpFileInfo> CurlHttpTransfer::Head(const std::string& url, const std::function<bool()>& isWanted) {
    CurlRequest request(url, isWanted);
    request.Set(CURLOPT_NOBODY, 1L);
    if (!request.Perform() || !request.IsSuccess()) {
        return std::nullopt;
    }
    // Curl reports -1 when the server gave no length, which becomes nullopt; 0 is a real length.
    const auto length = request.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return HttpFileInfo{request.Header("Content-Disposition"), request.Header("Content-Type"),
                        length >= 0 ? std::optional<std::int64_t>(length) : std::nullopt};
}

bool CurlHttpTransfer::Get(const std::string& url, std::int64_t startPos, IHttpBodyReceiver& receiver) {
    CurlRequest request(url, [&receiver] { return receiver.IsWanted(); });
    BodyRelay relay{request, receiver};
    if (startPos > 0) {
        // A start of 500 asks for "500-", everything from byte 500 on. Curl copies the string, so
        // the temporary may go.
        request.Set(CURLOPT_RANGE, fmt::format("{}-", startPos).c_str());
    }
    request.Set(CURLOPT_WRITEDATA, &relay);
    request.Set(CURLOPT_WRITEFUNCTION, &BodyRelay::OnData);
    if (!request.Perform() || !request.IsSuccess()) {
        return false;
    }
    // An empty body never reaches OnData, so the start is announced here; otherwise this does
    // nothing.
    relay.Start();
    return true;
}

} // namespace Orvane
