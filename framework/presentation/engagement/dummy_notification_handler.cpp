/*
 * Answers a request that brings no id with a newly generated one, while the notification itself is
 * dropped.
 */
#include "framework/presentation/engagement/dummy_notification_handler.h"

#include "engine/base/guid.h"

namespace Orvane::inline EngagementDomain {

std::string DummyNotificationHandler::AddNotification(const NotificationData&) {
    return NewGuid(_random);
}

} // namespace Orvane::inline EngagementDomain
