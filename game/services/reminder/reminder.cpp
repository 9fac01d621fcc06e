/*
 * Passes showing and hiding to the marker while it still exists, and reports a discard by event.
 */
#include "game/services/reminder/reminder.h"

#include "game/data/common/event_extension.h"

namespace Pellory {

void Reminder::Enable() {
    if (_reminderGameObject) {
        _reminderGameObject->ShowReminder();
    }
}

void Reminder::Disable() {
    if (_reminderGameObject) {
        _reminderGameObject->HideReminder();
    }
}

void Reminder::AnnounceDiscard() {
    // Must precede the broadcast: the reminder service picks out the reminders to drop by this
    // flag.
    _isDiscarded = true;
    BroadcastEvent<EEventType::OnReminderDiscard>(_event, _reminderType);
}

} // namespace Pellory
