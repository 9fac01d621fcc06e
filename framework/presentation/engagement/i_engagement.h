/*
 * Declares what game code can ask for in notifications and sharing, without naming the handlers
 * that do it. An id ties the notification calls together: it is either returned by the first
 * SendNotification or chosen by the caller, and later serves to update or clear that notification.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/presentation/engagement/i_share_content.h"
#include "framework/presentation/engagement/notification_data.h"

namespace Orvane::inline EngagementDomain {

/// Local notifications, and sharing with other apps.
class IEngagement {
public:
    virtual ~IEngagement() = default;

    /// Gives the new notification's id.
    virtual std::string SendNotification(const NotificationData& data) = 0;
    // The caller supplies the id, so nothing is returned.
    virtual void SendNotification(std::string_view id, const NotificationData& data) = 0;
    virtual void UpdateNotification(std::string_view id, const NotificationData& data) = 0;
    virtual void ClearNotification(std::string_view id) = 0;
    virtual void ClearAllNotifications() = 0;

    virtual void SendSms(std::string_view context) = 0;
    // The picture comes as an interface, so it is encoded only if the handler needs it; DummyShare
    // never does.
    virtual void SharePicture(const ISharePicture& shareTexture, ESocialNetworkType type,
                              std::string_view shareContext) = 0;
    virtual bool IsAppExist(ESocialNetworkType type) = 0;
    virtual void ShareFile(const std::filesystem::path& filePath, ESocialNetworkType type,
                           std::string_view shareContext) = 0;
};

} // namespace Orvane::inline EngagementDomain
