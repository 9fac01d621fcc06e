/*
 * Separates the engagement code from the platform's scheduler. EngagementSystem passes its calls
 * on to an implementation of this, or to DummyNotificationHandler when none is given.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/task.h"
#include "framework/presentation/engagement/notification_data.h"

namespace Orvane::inline EngagementDomain {

/// Schedules local notifications with the platform.
class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;

    // A task, so that an implementation may take its time; EngagementSystem hands it out through
    // WaitForLoading.
    virtual Task<> Setup() = 0;
    /// Gives the new notification's id.
    virtual std::string AddNotification(const NotificationData& data) = 0;
    // Returns nothing, since the caller already knows the id.
    virtual void AddNotification(std::string_view id, const NotificationData& data) = 0;
    virtual void UpdateNotification(std::string_view id, const NotificationData& data) = 0;
    virtual void RemoveNotification(std::string_view id) = 0;
    virtual void RemoveAllNotification() = 0;
};

} // namespace Orvane::inline EngagementDomain
