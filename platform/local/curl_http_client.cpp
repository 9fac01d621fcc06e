/*
 * Runs each GET as a blocking curl transfer on a worker and hands the response to the caller's
 * callback. Get starts the coroutine Request, which awaits the worker and then calls onDone. The
 * quit handler sets one shared flag that every transfer polls.
 */
#include "platform/local/curl_http_client.h"

#include "engine/scene/engine.h"
#include "platform/local/curl_request.h"

namespace Orvane {
namespace {

constexpr long TIMEOUT_SECONDS = 10;
constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning less than the chunk size makes libcurl abort the transfer. With 1048000 bytes
    // held, a chunk of 576 still fits and one of 577 ends it.
    if (body.size() + count > MAX_BODY_BYTES) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

HttpResponse Perform(const std::string& url, const std::atomic<bool>& isCancelled) {
    std::string body;
    CurlRequest request(url, [&isCancelled] { return !isCancelled; });
    request.Set(CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    request.Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    request.Set(CURLOPT_WRITEDATA, &body);
    return request.Perform() ? HttpResponse{request.Status(), std::move(body)} : HttpResponse();
}

} // namespace

CurlHttpClient::CurlHttpClient(Engine& engine) : _engine(engine) {
    engine.Quitting.Add({this, [this] { *_isCancelled = true; }});
}

void CurlHttpClient::Get(std::string url, Action<const HttpResponse&> onDone) {
    Request(std::move(url), std::move(onDone));
}

Task<> CurlHttpClient::Request(std::string url, Action<const HttpResponse&> onDone) {
    // The worker holds its own copy of the URL and a share in the flag, so the transfer reads
    // nothing through the client.
    const Task<HttpResponse> transfer =
        _engine.RunOnWorker([url, isCancelled = _isCancelled] { return Perform(url, *isCancelled); });
    const HttpResponse response = co_await transfer;
    onDone(response);
}

} // namespace Orvane
