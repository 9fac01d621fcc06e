/*
 * Shows or hides a mark together with its animation, and enrols the mark's owner with the reminder
 * service.
 */
#include "game/ui/widgets/reminder_marker.h"

#include "engine/animation/animation.h"
#include "game/data/config/retaurant_configuration.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_reminder_service.h"

namespace Pellory {

void ReminderMarker::Enrol(IReminderGameObject& owner, EReminderType type, IReminderService& reminders,
                           const ILevelService& levels) {
    // Removed before the level is checked, so a level without this reminder, or no level at all,
    // does not keep the previous owner.
    reminders.RemoveReminder(type);
    const RetaurantConfiguration* level = levels.CurrentLevelConfigurationData();
    if (level && level->HasReminder(type)) {
        reminders.AddReminder(type, owner);
    }
}

void ReminderMarker::Configure(const JsonView&) {
    _animation = Part<Animation>();
}

void ReminderMarker::Show() const {
    SetActive(true);
    _animation->Play();
}

void ReminderMarker::Hide() const {
    SetActive(false);
    _animation->Stop();
}

} // namespace Pellory
