/*
 * Declares a reminder that runs on the update task and overrides Enable and Disable to tie each
 * showing to a delay task.
 */
#pragma once

#include <memory>

#include "game/data/common/e_food_type.h"
#include "game/services/abstraction/i_upgrade_reminder_condition.h"
#include "game/services/reminder/reminder.h"
#include "game/services/reminder/reminder_services.h"

namespace Pellory {

/// Pulses a marker while a station's first few upgrades are affordable. It lasts until the level closes.
class UpgradeReminder final : public Reminder {
public:
    // Counted from the moment the marker hides, not from when it appeared.
    static constexpr float REMINDER_INTERVAL = 6;
    static constexpr float SHOWING_TIME = 4;

    UpgradeReminder(const ReminderServices& services, EReminderType reminderType, IReminderGameObject& marker,
                    EFoodType foodType, std::unique_ptr<IUpgradeReminderCondition> condition);

    bool ShouldShow() const override;
    void Initialization() override;
    void Enable() override;
    void Disable() override;
    void Discard() override;

private:
    void SetListening(bool isListening);
    void UpdateAction();
    void OnOpeningUpgradeScreen(std::string_view screenName);
    void OnDeviceUpgraded(EFoodType foodType, int previousLevel);

    const ReminderServices& _services;
    // Must not be null: ShouldShow calls it without a test.
    std::unique_ptr<IUpgradeReminderCondition> _upgradeReminderCondition;
    EFoodType _foodType;
    // Hidden time so far, advanced by the frame delta.
    float _timer = 0;
    // Selects the branch of UpdateAction: watch the conditions, or count towards the next showing.
    bool _showingReminder = false;
    // The pending call to Disable; empty while the marker is hidden.
    RoutineHandle _hideDelay;
};

} // namespace Pellory
