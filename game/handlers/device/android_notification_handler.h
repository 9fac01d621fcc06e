/*
 * Declares the device side of the game's notifications. A caller either lets the device choose an
 * id, by the AddNotification that returns one, or supplies its own; both kinds work for later
 * updates and removal.
 */
#pragma once

#include "framework/core/injection/needs.h"
#include "framework/presentation/engagement/i_notification_handler.h"
#include "game/pellory.h"
#include "platform/ports/i_notification_center.h"

namespace Pellory {

/// Schedules notifications with the device. An id that is not a 32-bit integer is ignored.
class AndroidNotificationHandler final : public INotificationHandler {
public:
    static constexpr std::string_view DEFAULT_CHANNEL_ID = "default_channel";

    using Dependencies = Needs<INotificationCenter&>;

    explicit AndroidNotificationHandler(INotificationCenter& center);

    // Nothing is left to wait for, since the constructor has already registered the channel.
    Task<> Setup() override { return CompletedTask(); }
    std::string AddNotification(const NotificationData& data) override;
    void AddNotification(std::string_view id, const NotificationData& data) override;
    void UpdateNotification(std::string_view id, const NotificationData& data) override;
    void RemoveNotification(std::string_view id) override;
    void RemoveAllNotification() override;

private:
    // Not owned; the center has to outlive this handler.
    INotificationCenter& _center;
};

} // namespace Pellory
