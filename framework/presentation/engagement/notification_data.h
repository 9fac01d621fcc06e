#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"

namespace Orvane::inline EngagementDomain {

/// A local notification. An empty channel or icon means the handler's default.
struct NotificationData {
    DateTime showTime;
    std::string title;
    std::string context;
    std::string channelId = {};
    std::string smallIcon = {};
    std::string bigIcon = {};
    std::optional<TimeSpan> repeatInterval = {};
};

} // namespace Orvane::inline EngagementDomain
