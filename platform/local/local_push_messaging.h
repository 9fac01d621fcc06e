#pragma once

#include "platform/ports/i_push_messaging.h"

namespace Orvane {

/// Nobody pushes to a game that has no server.
class LocalPushMessaging final : public IPushMessaging {
public:
    Signal<std::string_view>& MessageReceived() override { return _messageReceived; }
    Signal<std::string_view>& TokenReceived() override { return _tokenReceived; }

private:
    Signal<std::string_view> _messageReceived;
    Signal<std::string_view> _tokenReceived;
};

} // namespace Orvane
