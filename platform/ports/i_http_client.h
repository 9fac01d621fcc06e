#pragma once

#include <string>

#include "engine/base/delegate.h"

namespace Orvane {

/// What came of one HTTP request.
struct HttpResponse {
    /// 0 when no server answered.
    int status = 0;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// Small GET requests. Each is answered exactly once, on a later frame.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual void Get(std::string url, Action<const HttpResponse&> onDone) = 0;
};

} // namespace Orvane
