#pragma once

#include "game/data/common/e_food_type.h"
#include "game/data/common/e_reminder_type.h"
#include "game/services/abstraction/i_reminder_game_object.h"

namespace Pellory {

/// Runs the markers that draw the player's eye to something worth doing.
class IReminderService {
public:
    virtual ~IReminderService() = default;

    /// A type may have several markers. A marker must be a `Trackable`, as every behaviour is: it is held weakly.
    virtual void AddReminder(EReminderType reminderType, IReminderGameObject& reminderGameObject,
                             EFoodType foodType) = 0;
    virtual void AddReminder(EReminderType type, IReminderGameObject& reminderGameObject) = 0;
    /// Discards every reminder of the type.
    virtual void RemoveReminder(EReminderType reminderType) = 0;
};

} // namespace Pellory
