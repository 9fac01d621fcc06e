#include "platform/local/curl_http_client.h"

#include <curl/curl.h>

#include "engine/scene/engine.h"

namespace Orvane {
namespace {

constexpr long TIMEOUT_SECONDS = 10;
constexpr long MAX_REDIRECTS = 3;
constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > MAX_BODY_BYTES) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

int StopIfCancelled(void* isCancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<std::atomic<bool>*>(isCancelled) ? 1 : 0;
}

HttpResponse Perform(const std::string& url, std::atomic<bool>& isCancelled) {
    const std::unique_ptr<CURL, void (*)(CURL*)> request(curl_easy_init(), &curl_easy_cleanup);
    if (!request) {
        return {};
    }
    HttpResponse response;
    CURL* curl = request.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &StopIfCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &isCancelled);
    if (curl_easy_perform(curl) != CURLE_OK) {
        return {};
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

} // namespace

CurlHttpClient::CurlHttpClient(Engine& engine) : _engine(engine) {
    engine.Quitting.Add({this, [this] { *_isCancelled = true; }});
}

void CurlHttpClient::Get(std::string url, Action<const HttpResponse&> onDone) {
    Request(std::move(url), std::move(onDone));
}

Task<> CurlHttpClient::Request(std::string url, Action<const HttpResponse&> onDone) {
    const Task<HttpResponse> transfer =
        _engine.RunOnWorker([url, isCancelled = _isCancelled] { return Perform(url, *isCancelled); });
    const HttpResponse response = co_await transfer;
    onDone(response);
}

} // namespace Orvane
