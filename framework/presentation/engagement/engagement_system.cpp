/*
 * Forwards notification and sharing requests, arguments unchanged, to two handlers picked once in
 * the constructor. Nothing is caught or checked on the way, so a handler's results and exceptions
 * reach the caller as they are.
 */
#include "framework/presentation/engagement/engagement_system.h"

#include "engine/scene/engine.h"

namespace Orvane::inline EngagementDomain {

EngagementSystem::EngagementSystem(INotificationHandler* notificationHandler, IShareContent* shareContent,
                                   IDevice* device, Engine& engine)
    : _dummyNotificationHandler(engine.Rng()),
      _dummyShare(device),
      _notificationHandler(notificationHandler ? *notificationHandler : _dummyNotificationHandler),
      _shareContent(shareContent ? *shareContent : _dummyShare) {}

std::string EngagementSystem::SendNotification(const NotificationData& data) {
    return _notificationHandler.AddNotification(data);
}

void EngagementSystem::SendNotification(std::string_view id, const NotificationData& data) {
    _notificationHandler.AddNotification(id, data);
}

void EngagementSystem::UpdateNotification(std::string_view id, const NotificationData& data) {
    _notificationHandler.UpdateNotification(id, data);
}

void EngagementSystem::ClearNotification(std::string_view id) {
    _notificationHandler.RemoveNotification(id);
}

void EngagementSystem::ClearAllNotifications() {
    _notificationHandler.RemoveAllNotification();
}

void EngagementSystem::SendSms(std::string_view context) {
    _shareContent.ShareSmsText(context);
}

// With AndroidShare behind it, an empty shareContext throws std::invalid_argument from here,
// whereas ShareFile below accepts one.
void EngagementSystem::SharePicture(const ISharePicture& shareTexture, ESocialNetworkType type,
                                    std::string_view shareContext) {
    _shareContent.SharePicture(shareTexture, type, shareContext);
}

// When DummyShare is in use this is true for each type, so it does not prove that the app is
// there.
bool EngagementSystem::IsAppExist(ESocialNetworkType type) {
    return _shareContent.GetAppExistence(type);
}

void EngagementSystem::ShareFile(const std::filesystem::path& filePath, ESocialNetworkType type,
                                 std::string_view shareContext) {
    _shareContent.ShareFile(filePath, type, shareContext);
}

} // namespace Orvane::inline EngagementDomain
