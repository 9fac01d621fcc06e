#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/engine.h"
#include "framework/core/injection/needs.h"
#include "game/services/abstraction/i_reminder_service.h"
#include "game/services/reminder/reminder.h"
#include "game/services/reminder/reminder_services.h"

namespace Pellory {

class IGameplayService;

/// Makes a reminder for each marker that asks for one, and keeps it until it is discarded.
class ReminderService final : public IReminderService, public Trackable {
public:
    using Dependencies = Needs<IEvent&, IUpdateTask&, IUpgradeService&, ICurrencyService&, ITaskRunner&, IScreenStack&,
                               IRestaurantsService&, ILevelService&, ITutorialService&, ITimerTask&, IFestivalService&,
                               IStorage&, IGameplayService&, Engine&>;

    ReminderService(IEvent& event, IUpdateTask& updateTask, IUpgradeService& upgradeService,
                    ICurrencyService& currencyService, ITaskRunner& taskRunner, IScreenStack& screen,
                    IRestaurantsService& restaurantsService, ILevelService& levelService,
                    ITutorialService& tutorialService, ITimerTask& timerTask, IFestivalService& festivalService,
                    IStorage& storage, IGameplayService& gameplayService, Engine& engine);

    void AddReminder(EReminderType reminderType, IReminderGameObject& reminderGameObject, EFoodType foodType) override;
    void AddReminder(EReminderType type, IReminderGameObject& reminderGameObject) override;
    void RemoveReminder(EReminderType reminderType) override;

private:
    using Reminders = std::vector<std::unique_ptr<Reminder>>;

    std::unique_ptr<Reminder> CreateReminder(EReminderType type, IReminderGameObject& marker, EFoodType foodType) const;
    void OnReminderDiscard(EReminderType type);
    void OnLoadLevelDone();

    ReminderServices _services;
    IGameplayService& _gameplayService;
    std::map<EReminderType, Reminders> _reminders;
    /// A reminder announces its discarding from inside its own call, so it is only freed by the next AddReminder.
    Reminders _discarded;
};

} // namespace Pellory
