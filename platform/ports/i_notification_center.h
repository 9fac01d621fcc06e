/*
 * Describes local notifications and the channels they go to, and schedules them through an
 * abstract class. A channel is registered from its description, and sending then refers to it by
 * an id string. A notification has an integer id, either given by the centre or chosen by the
 * caller, which updating and cancelling use.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace Orvane {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool hasLights = false;
    bool hasVibration = false;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    DateTime fireTime;
    // Empty means no interval at all, which differs from an interval of zero.
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
};

/// The device's scheduled notifications.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the id given to the notification.
    virtual int Send(const LocalNotification& notification, std::string_view channelId) = 0;
    virtual void SendWithId(int id, const LocalNotification& notification, std::string_view channelId) = 0;
    /// Does nothing unless `id` is scheduled.
    virtual void UpdateScheduled(int id, const LocalNotification& notification, std::string_view channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

} // namespace Orvane
