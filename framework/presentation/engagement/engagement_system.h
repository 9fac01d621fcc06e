#pragma once

#include "framework/core/injection/needs.h"
#include "framework/presentation/engagement/dummy_notification_handler.h"
#include "framework/presentation/engagement/dummy_share.h"
#include "framework/presentation/engagement/i_engagement.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline EngagementDomain {

/// Passes each request to its handler, or to a stand-in where the game has none.
class EngagementSystem final : public IEngagement {
public:
    using Dependencies = Needs<INotificationHandler*, IShareContent*, IDevice*, Engine&>;
    // The three pointers may be null, but the engine is required. None of them is owned, so
    // whatever is passed and used must outlive this object.
    EngagementSystem(INotificationHandler* notificationHandler, IShareContent* shareContent, IDevice* device,
                     Engine& engine);

    Task<> WaitForLoading() { return _notificationHandler.Setup(); }

    std::string SendNotification(const NotificationData& data) override;
    void SendNotification(std::string_view id, const NotificationData& data) override;
    void UpdateNotification(std::string_view id, const NotificationData& data) override;
    void ClearNotification(std::string_view id) override;
    void ClearAllNotifications() override;
    void SendSms(std::string_view context) override;
    void SharePicture(const ISharePicture& shareTexture, ESocialNetworkType type,
                      std::string_view shareContext) override;
    bool IsAppExist(ESocialNetworkType type) override;
    void ShareFile(const std::filesystem::path& filePath, ESocialNetworkType type,
                   std::string_view shareContext) override;

private:
    DummyNotificationHandler _dummyNotificationHandler;
    DummyShare _dummyShare;
    INotificationHandler& _notificationHandler;
    IShareContent& _shareContent;
};

} // namespace Orvane::inline EngagementDomain
