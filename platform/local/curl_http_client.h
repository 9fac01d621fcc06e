#pragma once

#include <atomic>
#include <memory>

#include "engine/base/task.h"
#include "platform/ports/i_http_client.h"

namespace Orvane {

class Engine;

/// Real requests, each on a worker. Quitting cuts short those that are under way.
class CurlHttpClient final : public IHttpClient, public Trackable {
public:
    explicit CurlHttpClient(Engine& engine);

    void Get(std::string url, Action<const HttpResponse&> onDone) override;

private:
    Task<> Request(std::string url, Action<const HttpResponse&> onDone);

    Engine& _engine;
    std::shared_ptr<std::atomic<bool>> _isCancelled = std::make_shared<std::atomic<bool>>(false);
};

} // namespace Orvane
