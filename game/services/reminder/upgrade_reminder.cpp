/*
 * Alternates a marker between hidden and shown while an upgrade is affordable and the screen
 * condition holds. UpdateAction counts the hidden time and calls Enable, which starts a delay task
 * that ends in Disable. The delay handle and _showingReminder are set and cleared together, so a
 * hidden marker has no delay pending. Closing the level discards the reminder, which then
 * announces itself to the service.
 */
#include "game/services/reminder/upgrade_reminder.h"

#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_tutorial_service.h"
#include "game/services/abstraction/i_upgrade_service.h"

namespace Pellory {
namespace {

// A station that was never upgraded is the tutorial's business; past level 10 the player has the habit.
constexpr int FIRST_REMINDED_LEVEL = 2;
constexpr int LAST_REMINDED_LEVEL = 10;

} // namespace

UpgradeReminder::UpgradeReminder(const ReminderServices& services, EReminderType reminderType,
                                 IReminderGameObject& marker, EFoodType foodType,
                                 std::unique_ptr<IUpgradeReminderCondition> condition)
    : Reminder(reminderType, marker, services.event),
      _services(services),
      _upgradeReminderCondition(std::move(condition)),
      _foodType(foodType) {}

bool UpgradeReminder::ShouldShow() const {
    // Both limits are included: levels 2 and 10 qualify, 1 and 11 do not.
    const int level = _services.upgrades.GetFoodMakerLevel(_foodType);
    return level >= FIRST_REMINDED_LEVEL && level <= LAST_REMINDED_LEVEL &&
           _services.currency.HaveCoin(_services.upgrades.GetFoodMakerUpgradePrice(_foodType)) &&
           _upgradeReminderCondition->ShouldShow() && !_services.tutorial.IsTutorialRunning();
}

void UpgradeReminder::Initialization() {
    SetListening(true);
    _services.updateTask.RegisterUpdateTask({this, &UpgradeReminder::UpdateAction});
}

void UpgradeReminder::Discard() {
    SetListening(false);
    _services.updateTask.UnRegisterUpdateTask({this, &UpgradeReminder::UpdateAction});
    // The popup's marker outlives the level, and would be left showing.
    if (_showingReminder) {
        Disable();
    }
    AnnounceDiscard();
}

void UpgradeReminder::SetListening(bool isListening) {
    SetEventListener<EEventType::OpeningUpgradeScreen>(_event, isListening,
                                                       {this, &UpgradeReminder::OnOpeningUpgradeScreen});
    SetEventListener<EEventType::OnDeviceUpgraded>(_event, isListening, {this, &UpgradeReminder::OnDeviceUpgraded});
    // Discard is itself the listener, so the reminder retires without a call from the service.
    SetEventListener<EEventType::OnLevelClose>(_event, isListening, {this, &UpgradeReminder::Discard});
}

void UpgradeReminder::Enable() {
    _showingReminder = true;
    Reminder::Enable();
    // Without this, an older delay would cut a new showing short: enabled at 0 and again at 3, the
    // marker hides at 7, not at 4.
    _services.taskRunner.StopCoroutineTask(_hideDelay);
    _hideDelay = _services.taskRunner.StartDelayTask(SHOWING_TIME, {this, &UpgradeReminder::Disable});
}

void UpgradeReminder::Disable() {
    _services.taskRunner.StopCoroutineTask(std::exchange(_hideDelay, {}));
    _showingReminder = false;
    Reminder::Disable();
}

void UpgradeReminder::UpdateAction() {
    if (_showingReminder) {
        // Lost conditions, such as spent coins or a started tutorial, hide the marker before its
        // delay runs out.
        if (!ShouldShow()) {
            _timer = 0;
            Disable();
        }
        // The timer stands still while the marker shows, so a full cycle is 4 shown plus 6 hidden,
        // 10 in all.
        return;
    }
    _timer += _services.time.delta;
    // The timer keeps growing while ShouldShow is false, so after a long wait the marker appears
    // on the first update that allows it.
    if (_timer >= REMINDER_INTERVAL && ShouldShow()) {
        _timer = 0;
        Enable();
    }
}

void UpgradeReminder::OnOpeningUpgradeScreen(std::string_view /*screenName*/) {
    // The timer is left as it is, unlike after an upgrade.
    Disable();
}

void UpgradeReminder::OnDeviceUpgraded(EFoodType /*foodType*/, int /*previousLevel*/) {
    // An upgrade of any food restarts the full interval, as the food type is not compared.
    _timer = 0;
    Disable();
}

} // namespace Pellory
