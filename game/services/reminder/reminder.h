#pragma once

#include "engine/base/handle.h"
#include "framework/core/event/i_event.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_reminder.h"
#include "game/services/abstraction/i_reminder_game_object.h"

namespace Pellory {

/// What all reminders share: a type, and a marker that may be destroyed before they are.
class Reminder : public IReminder, public Trackable {
public:
    Reminder(EReminderType reminderType, IReminderGameObject& marker, IEvent& event)
        : _event(event), _reminderType(reminderType), _reminderGameObject(&marker) {}

    EReminderType ReminderType() const final { return _reminderType; }
    void Enable() override;
    void Disable() override;
    void DisableForever() override {}

    bool IsDiscarded() const { return _isDiscarded; }

protected:
    /// Has the reminder service drop this reminder.
    void AnnounceDiscard();

    IEvent& _event;

private:
    EReminderType _reminderType;
    Handle<IReminderGameObject> _reminderGameObject;
    bool _isDiscarded = false;
};

} // namespace Pellory
