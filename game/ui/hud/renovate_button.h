#pragma once

#include "engine/scene/behaviour.h"
#include "framework/core/event/i_event.h"
#include "game/pellory.h"
#include "game/services/abstraction/i_reminder_game_object.h"

namespace Pellory {

class ILevelService;
class IReminderService;
class ReminderMarker;

/// The footer's way to the next restaurant, with the reminder that it can be taken.
class RenovateButton final : public Behaviour, public IReminderGameObject {
public:
    void Initialize(IReminderService& reminderService, ILevelService& levelService, IEvent& event, Action<> onClick);
    void ShowReminder() override;
    void HideReminder() override;

private:
    void Configure(const JsonView& settings) override;
    void OnLoadLevelDone();

    ReminderMarker* _reminder = nullptr;
    ILevelService* _levelService = nullptr;
    IReminderService* _reminderService = nullptr;
};

} // namespace Pellory
