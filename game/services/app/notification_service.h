#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/event/i_event.h"
#include "framework/core/injection/needs.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/presentation/engagement/i_engagement.h"
#include "framework/presentation/engagement/notification_view_data.h"
#include "framework/presentation/localize/i_localize.h"
#include "game/services/abstraction/i_notification_service.h"
#include "platform/ports/i_push_messaging.h"

namespace Orvane {
class Engine;
}

namespace Pellory {

/// Schedules five reminders whenever the player leaves, none of them at night, and clears them on return.
class NotificationService final : public INotificationService, public Trackable {
public:
    using Dependencies = Needs<Engine&, IEngagement&>;

    NotificationService(Engine& engine, IEngagement& engagement) : _engine(engine), _engagement(engagement) {}

    void Initialization(IEvent& event, IVariableDatabase& variableDatabase, ILocalize& localize,
                        IPushMessaging& pushMessaging);

    /// For trying out a device: one notification in a few seconds, whatever the hour.
    void SetTestNotification();

private:
    void ApplicationFocus(bool isFocus);
    void Prepare();
    void SetNotifications();
    void SetNotification(TimeSpan delay, int firstItem, int lastItem);
    /// Shows one of the items, drawn at random.
    void AddNotification(DateTime showTime, int firstItem, int lastItem);
    DateTime DelayIfNeeded(DateTime date) const;
    bool IsBadTime(DateTime date) const;

    Engine& _engine;
    IEngagement& _engagement;
    ILocalize* _localizeSystem = nullptr;
    const NotificationViewData* _notificationViewData = nullptr;
    /// The frame in which the pending reminders were scheduled.
    std::optional<std::int64_t> _setTime;
};

} // namespace Pellory
