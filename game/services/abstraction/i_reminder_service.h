#pragma once

#include "game/data/common/e_food_type.h"
#include "game/data/common/e_reminder_type.h"
#include "game/services/abstraction/i_reminder_game_object.h"

namespace Pellory {

/// Runs the markers that draw the player's eye to something worth doing.
class IReminderService {
public:
    virtual ~IReminderService() = default;

    /// A type may have several markers. Each must stay alive until its reminder is removed, which for the two upgrade
    /// types happens by itself when the level closes.
    virtual void AddReminder(EReminderType reminderType, IReminderGameObject& reminderGameObject,
                             EFoodType foodType) = 0;
    virtual void AddReminder(EReminderType type, IReminderGameObject& reminderGameObject) = 0;
    /// Discards every reminder of the type.
    virtual void RemoveReminder(EReminderType reminderType) = 0;
};

} // namespace Pellory
