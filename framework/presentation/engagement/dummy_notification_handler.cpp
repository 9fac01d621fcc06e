#include "framework/presentation/engagement/dummy_notification_handler.h"

namespace Orvane::inline EngagementDomain {

std::string DummyNotificationHandler::AddNotification(const NotificationData&) {
    std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') {
            place = "0123456789abcdef"[_random.Range(0, 16)];
        }
    }
    return guid;
}

} // namespace Orvane::inline EngagementDomain
