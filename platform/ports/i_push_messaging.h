#pragma once

#include <string_view>

#include "engine/base/signal.h"

namespace Orvane {

/// Messages pushed to the device from outside.
class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;

    virtual Signal<std::string_view>& MessageReceived() = 0;
    virtual Signal<std::string_view>& TokenReceived() = 0;
};

} // namespace Orvane
