/*
 * Schedules local reminders when the player leaves the game and withdraws them when they return.
 * Initialization checks the reminder texts and only then listens for focus changes and quitting,
 * so the scheduling path can count on the texts being there. Leaving leads through Prepare to five
 * delayed notifications, each moved out of the night by local time and given a text drawn from a
 * range of items.
 */
#include "game/services/app/notification_service.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "game/data/common/event_extension.h"

namespace Pellory {
namespace {

// The highest fixed index used below is 8, for the reminder after 168 hours, so the list must hold
// at least nine items.
constexpr int MIN_ITEM_COUNT = 9;
constexpr int FIRST_DAY_HOUR = 10;
// Whole hours are compared and both ends are allowed: 22:59 still passes, 23:00 does not.
constexpr int LAST_DAY_HOUR = 22;

} // namespace

void NotificationService::Initialization(IEvent& event, IVariableDatabase& variableDatabase, ILocalize& localize,
                                         IPushMessaging& pushMessaging) {
    _engagement.ClearAllNotifications();
    _localizeSystem = &localize;
    _notificationViewData = variableDatabase.GetDataObject<NotificationViewData>(NotificationViewData::ASSET_NAME);
    if (!_notificationViewData || _notificationViewData->DataCount() < MIN_ITEM_COUNT) {
        Log::Error("{} needs {} items; no reminders are scheduled", NotificationViewData::ASSET_NAME, MIN_ITEM_COUNT);
        // A list that is too short is dropped as well, so the null check in SetTestNotification
        // covers both failures.
        _notificationViewData = nullptr;
        return;
    }

    ListenToEvent<EEventType::OnApplicationStateChange>(event, {this, &NotificationService::ApplicationFocus});
    ListenToEvent<EEventType::OnApplicationQuit>(event, {this, &NotificationService::Prepare});

    // Listening is what signs the device up for pushes; the platform shows them by itself.
    pushMessaging.MessageReceived().Add({this, [](std::string_view) {}});
    pushMessaging.TokenReceived().Add({this, [](std::string_view) {}});
}

void NotificationService::ApplicationFocus(bool isFocus) {
    if (isFocus) {
        _engagement.ClearAllNotifications();
        // Forgetting the frame lets a departure later in this same frame schedule again, now that
        // the reminders are gone.
        _setTime.reset();
    } else {
        Prepare();
    }
}

void NotificationService::Prepare() {
    const std::int64_t frame = _engine.Time().frame;
    // Losing focus and quitting can both arrive in one frame; the second finds its own frame
    // stored and stops, so the random items are not drawn twice. An empty _setTime equals no
    // frame, so the first call goes through.
    if (std::exchange(_setTime, frame) == frame) {
        return;
    }
    _engagement.ClearAllNotifications();
    SetNotifications();
}

void NotificationService::SetNotifications() {
    SetNotification(TimeSpan::FromMinutes(15), 3, _notificationViewData->DataCount() - 1);
    SetNotification(TimeSpan::FromHours(3), 0, 2);
    SetNotification(TimeSpan::FromHours(24), 3, 4);
    SetNotification(TimeSpan::FromHours(72), 6, 7);
    SetNotification(TimeSpan::FromHours(168), 8, 8);
}

void NotificationService::SetTestNotification() {
    if (_notificationViewData) {
        AddNotification(_engine.Clock().UtcNow() + TimeSpan::FromSeconds(5), 3, _notificationViewData->DataCount() - 1);
    }
}

void NotificationService::SetNotification(TimeSpan delay, int firstItem, int lastItem) {
    AddNotification(DelayIfNeeded(_engine.Clock().UtcNow() + delay), firstItem, lastItem);
}

void NotificationService::AddNotification(DateTime showTime, int firstItem, int lastItem) {
    // Both item bounds are meant to be included, hence the + 1: items 3 to 4 ask for Range(3, 5).
    const auto index = static_cast<std::size_t>(_engine.Rng().Range(firstItem, lastItem + 1));
    const NotificationDataViewItem& item = _notificationViewData->Items()[index];
    _engagement.SendNotification({.showTime = showTime,
                                  .title = _localizeSystem->GetTermTranslation(item.notificationTitle),
                                  .context = _localizeSystem->GetTermTranslation(item.notificationContext)});
}

DateTime NotificationService::DelayIfNeeded(DateTime date) const {
    // Bounded, because dates stop advancing at the end of the calendar.
    for (int hours = 0; hours < 24 && IsBadTime(date); ++hours) {
        // Whole-hour steps keep the minutes: 23:30 local time becomes 10:30 after eleven steps.
        date = date + TimeSpan::FromHours(1);
    }
    return date;
}

bool NotificationService::IsBadTime(DateTime date) const {
    // The date stays in UTC and only the hour is judged locally: 21:30 UTC at an offset of two
    // hours counts as hour 23 and is refused.
    const int localHour = (date + _engine.Clock().LocalOffset()).TimeOfDay().Hours();
    return localHour < FIRST_DAY_HOUR || localHour > LAST_DAY_HOUR;
}

} // namespace Pellory
