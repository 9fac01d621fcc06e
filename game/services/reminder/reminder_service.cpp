/*
 * Creates reminders by type, keeps them in lists per type and retires them when they are removed
 * or announce their own discard. Retired reminders move to _discarded and stay alive there, since
 * the call that retired them may still be running. The reminders refer back to _services, so this
 * object has to outlive them.
 */
#include "game/services/reminder/reminder_service.h"

#include "game/data/common/event_extension.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/reminder/festival_button_reminder.h"
#include "game/services/reminder/renovate_reminder.h"
#include "game/services/reminder/upgrade_reminder.h"
#include "game/services/reminder/upgrade_reminder_conditions.h"

namespace Pellory {

ReminderService::ReminderService(IEvent& event, IUpdateTask& updateTask, IUpgradeService& upgradeService,
                                 ICurrencyService& currencyService, ITaskRunner& taskRunner, IScreenStack& screen,
                                 IRestaurantsService& restaurantsService, ILevelService& levelService,
                                 ITutorialService& tutorialService, ITimerTask& timerTask,
                                 IFestivalService& festivalService, IStorage& storage,
                                 IGameplayService& gameplayService, Engine& engine)
    : _services{event,           updateTask, upgradeService,     currencyService,
                taskRunner,      screen,     restaurantsService, levelService,
                tutorialService, timerTask,  festivalService,    storage,
                engine.Time()},
      _gameplayService(gameplayService) {
    ListenToEvent<EEventType::OnReminderDiscard>(event, {this, &ReminderService::OnReminderDiscard});
    ListenToEvent<EEventType::OnLoadLevelDone>(event, {this, &ReminderService::OnLoadLevelDone});
}

void ReminderService::AddReminder(EReminderType reminderType, IReminderGameObject& reminderGameObject,
                                  EFoodType foodType) {
    // Frees the reminders retired since the last call.
    _discarded.clear();
    if (std::unique_ptr<Reminder> reminder = CreateReminder(reminderType, reminderGameObject, foodType)) {
        // The reminder is stored before Initialization runs, so the map already owns it when its
        // listeners are connected.
        _reminders[reminderType].emplace_back(std::move(reminder))->Initialization();
    }
}

void ReminderService::AddReminder(EReminderType type, IReminderGameObject& reminderGameObject) {
    AddReminder(type, reminderGameObject, EFoodType::None);
}

void ReminderService::RemoveReminder(EReminderType reminderType) {
    // The list is emptied before the loop. A Discard that announces itself leads back to
    // OnReminderDiscard, which then finds an empty list and cannot disturb this iteration.
    for (std::unique_ptr<Reminder>& reminder : std::exchange(_reminders[reminderType], {})) {
        reminder->Discard();
        // Done here for reminders that announce their discard and for those that do not.
        _discarded.push_back(std::move(reminder));
    }
}

std::unique_ptr<Reminder> ReminderService::CreateReminder(EReminderType type, IReminderGameObject& marker,
                                                          EFoodType foodType) const {
    switch (type) {
        // The two upgrade types share a class and differ in the condition that says which screens
        // allow the marker.
        case EReminderType::UpgradeFoodmaker:
            return std::make_unique<UpgradeReminder>(
                _services, type, marker, foodType,
                std::make_unique<UpgradeFoodmakerReminderCondition>(_services.screens));
        case EReminderType::UpgradeFoodmakerScreen:
            return std::make_unique<UpgradeReminder>(
                _services, type, marker, foodType, std::make_unique<UpgradeScreenReminderCondition>(_services.screens));
        case EReminderType::Renovate:
            return std::make_unique<RenovateReminder>(_services, marker);
        case EReminderType::FestivalButton:
            return std::make_unique<FestivalButtonReminder>(_services, marker);
    }
    // A type without a case yields null, and AddReminder then adds nothing.
    return nullptr;
}

void ReminderService::OnReminderDiscard(EReminderType type) {
    Reminders& reminders = _reminders[type];
    for (std::unique_ptr<Reminder>& reminder : reminders) {
        // The event carries just the type, so the flag tells which reminder spoke. If one of three
        // station reminders discards itself, the other two stay.
        if (reminder->IsDiscarded()) {
            _discarded.push_back(std::move(reminder));
        }
    }
    // Moving a reminder out leaves a null in its slot. The nulls are erased after the loop,
    // because erasing within it would invalidate the iteration.
    std::erase(reminders, nullptr);
}

void ReminderService::OnLoadLevelDone() {
    // Loading a festival level counts as having entered the festival.
    if (_gameplayService.CurrentGameplayType() == EGamplayType::Festival) {
        for (const std::unique_ptr<Reminder>& reminder : _reminders[EReminderType::FestivalButton]) {
            // This sets a stored flag and no more; the reminders stay listed and keep listening.
            reminder->DisableForever();
        }
    }
}

} // namespace Pellory
