/*
 * Declares a reminder driven by a repeating timer and one coroutine at a time, with a stored flag
 * that silences it across sessions.
 */
#pragma once

#include "engine/base/routine.h"
#include "game/data/common/e_festival_state.h"
#include "game/services/reminder/reminder.h"
#include "game/services/reminder/reminder_services.h"

namespace Pellory {

/// Marks the festival button now and then, until the player has been to a festival once.
class FestivalButtonReminder final : public Reminder {
public:
    static constexpr float CHECK_INTERVAL = 120;
    // In seconds; opening the festival screen hides the marker sooner.
    static constexpr float ENABLE_TIME = 10;
    // The storage key of the flag. With a different text, earlier visits would no longer be found.
    static constexpr std::string_view ENTERED_FESTIVAL = "EntFes";

    FestivalButtonReminder(const ReminderServices& services, IReminderGameObject& marker);

    bool ShouldShow() const override;
    void Initialization() override;
    void DisableForever() override;
    void Discard() override;

private:
    void SetListening(bool isListening);
    void StartCheckLoop();
    void Check();
    Routine EnableAfterClosingAllScreens();
    void OnFestivalStateChanged(EFestivalState state);
    void OnScreenOpened(std::string_view screenName);

    const ReminderServices& _services;
    bool _isCheckLoopRunning = false;
    // Set while a showing is waiting or under way; Check reads it as a busy sign.
    RoutineHandle _enableAfterClosingAllScreens;
};

} // namespace Pellory
