/*
 * Converts the game's notification data into device notifications and passes them to the
 * notification center. Ids are text on the game's side and integers on the device's, so each
 * method that takes an id parses it first and does nothing if that fails. The constructor
 * registers the default channel, which ChannelOf falls back on, before any notification can be
 * sent.
 */
#include "game/handlers/device/android_notification_handler.h"

#include "engine/base/text.h"

namespace Pellory {
namespace {

constexpr int DEFAULT_IMPORTANCE = 3;

// Leaves the icon fields at their defaults; WithIcons builds on this and fills them in.
LocalNotification Plain(const NotificationData& data) {
    return {
        .title = data.title, .text = data.context, .fireTime = data.showTime, .repeatInterval = data.repeatInterval};
}

LocalNotification WithIcons(const NotificationData& data) {
    LocalNotification notification = Plain(data);
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    return notification;
}

// The result may view the text inside data, so it must not be kept longer than data.
std::string_view ChannelOf(const NotificationData& data) {
    return data.channelId.empty() ? AndroidNotificationHandler::DEFAULT_CHANNEL_ID : data.channelId;
}

} // namespace

AndroidNotificationHandler::AndroidNotificationHandler(INotificationCenter& center) : _center(center) {
    // Android 8 and later show a notification only if its channel is registered. Only the default
    // one is registered here, so any other channelId has to be registered elsewhere.
    center.RegisterChannel({.id = std::string(DEFAULT_CHANNEL_ID),
                            .name = "Default Channel",
                            .description = "Generic notifications",
                            .importance = DEFAULT_IMPORTANCE});
}

// The center picks the number. Its text form parses back to the same number, so the caller can
// pass it to UpdateNotification or RemoveNotification.
std::string AndroidNotificationHandler::AddNotification(const NotificationData& data) {
    return std::to_string(_center.Send(Plain(data), ChannelOf(data)));
}

void AndroidNotificationHandler::AddNotification(std::string_view id, const NotificationData& data) {
    if (const std::optional<int> number = ParseInt(id)) {
        _center.SendWithId(*number, WithIcons(data), ChannelOf(data));
    }
}

void AndroidNotificationHandler::UpdateNotification(std::string_view id, const NotificationData& data) {
    if (const std::optional<int> number = ParseInt(id)) {
        // Updating sets the icons too, even for a notification that was first added without them.
        _center.UpdateScheduled(*number, WithIcons(data), ChannelOf(data));
    }
}

void AndroidNotificationHandler::RemoveNotification(std::string_view id) {
    if (const std::optional<int> number = ParseInt(id)) {
        _center.Cancel(*number);
    }
}

void AndroidNotificationHandler::RemoveAllNotification() {
    _center.CancelAll();
}

} // namespace Pellory
