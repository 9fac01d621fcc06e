/*
 * Shows a marker for a short while at intervals, as long as a festival is active and the stored
 * flag says none was entered. A loop timer calls Check, which starts a coroutine that waits for
 * the screens to close, shows the marker and hides it again. Festival state changes can start the
 * loop later if the conditions did not hold at Initialization.
 */
#include "game/services/reminder/festival_button_reminder.h"

#include "game/data/common/event_extension.h"
#include "game/data/keys/screen_names.h"
#include "game/services/abstraction/i_festival_service.h"

namespace Pellory {

FestivalButtonReminder::FestivalButtonReminder(const ReminderServices& services, IReminderGameObject& marker)
    : Reminder(EReminderType::FestivalButton, marker, services.event), _services(services) {}

bool FestivalButtonReminder::ShouldShow() const {
    return _services.festival.FestivalState() == EFestivalState::Active &&
           !_services.storage.GetValue(ENTERED_FESTIVAL, false);
}

void FestivalButtonReminder::Initialization() {
    SetListening(true);
    StartCheckLoop();
}

void FestivalButtonReminder::DisableForever() {
    _services.storage.SetValue(ENTERED_FESTIVAL, true);
}

void FestivalButtonReminder::Discard() {
    Disable();
    SetListening(false);
    _services.timerTask.StopLoopTimerTask({this, &FestivalButtonReminder::Check});
    // Taking the handle out leaves the member empty, so no stale handle remains after the stop.
    _services.taskRunner.StopCoroutineTask(std::exchange(_enableAfterClosingAllScreens, {}));
    AnnounceDiscard();
}

void FestivalButtonReminder::SetListening(bool isListening) {
    SetEventListener<EEventType::OnFestivalStateChanged>(_event, isListening,
                                                         {this, &FestivalButtonReminder::OnFestivalStateChanged});
    SetEventListener<EEventType::OnScreenOpened>(_event, isListening, {this, &FestivalButtonReminder::OnScreenOpened});
}

void FestivalButtonReminder::StartCheckLoop() {
    // The flag stays set once the loop runs, so repeated state changes cannot start a second one.
    // Check tests ShouldShow again, so the loop idles once the festival is over.
    if (!_isCheckLoopRunning && ShouldShow()) {
        _isCheckLoopRunning = true;
        _services.timerTask.StartLoopTimerTask({this, &FestivalButtonReminder::Check}, CHECK_INTERVAL);
    }
}

void FestivalButtonReminder::Check() {
    if (!_enableAfterClosingAllScreens && ShouldShow()) {
        _enableAfterClosingAllScreens = _services.taskRunner.StartCoroutineTask(EnableAfterClosingAllScreens());
    }
}

Routine FestivalButtonReminder::EnableAfterClosingAllScreens() {
    // One open screen still counts as clear; two or more keep the coroutine waiting frame by
    // frame.
    while (_services.screens.OpenScreenCount() > 1) {
        co_await NextFrame();
    }
    Enable();
    co_await WaitForSeconds(ENABLE_TIME);
    Disable();
    // Check starts nothing while this handle is set, so it must be emptied for the next round.
    _enableAfterClosingAllScreens = {};
}

void FestivalButtonReminder::OnFestivalStateChanged(EFestivalState /*state*/) {
    StartCheckLoop();
}

void FestivalButtonReminder::OnScreenOpened(std::string_view screenName) {
    if (screenName == ScreenNames::ENTER_FESTIVAL) {
        Disable();
    }
}

} // namespace Pellory
