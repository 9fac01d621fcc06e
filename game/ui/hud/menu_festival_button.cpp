/*
 * Shows the festival button in the look of the current phase, with a countdown to the phase's end.
 * Refresh and the state event both lead to SetButtonState, which picks sprites and end date or
 * hides the button. ShowPhase applies them, and UpdateTimerLabel rewrites the text only when it
 * would differ. Initialization has to come before OnShow, which adds two more listeners. A tap
 * opens the screen for the phase, and the first showing of each phase is reported once and
 * remembered in storage.
 */
#include "game/ui/hud/menu_festival_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/storage_keys.h"
#include "game/services/abstraction/i_festival_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_reminder_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/services/abstraction/i_user_interface_service.h"
#include "game/ui/festival/festival_poster_screens.h"
#include "game/ui/festival/festival_quest_screen.h"
#include "game/ui/festival/festival_result_screen.h"
#include "game/ui/widgets/reminder_marker.h"

namespace Pellory {

using namespace AnalyticKeys::Festival;
using namespace StorageKeys::FestivalAnalytics;

// The three button sprites come from the settings, while the icons and dates come from the
// festival service.
void MenuFestivalButton::Configure(const JsonView& settings) {
    _timerText = Part<Label>("timerText");
    _iconImage = Part<Image>("iconButton");
    _buttonImage = Part<Image>("festivalButton");
    _badge = Part("badge");
    _reminder = Part<ReminderMarker>("reminder");
    settings.Read("notStartedSprite", _notStartedButtonSprite);
    settings.Read("activeSprite", _activeButtonSprite);
    settings.Read("finishedSprite", _finishedButtonSprite);
}

void MenuFestivalButton::Initialization(IServiceProvider& services) {
    services.SetProperties(_festivalService, _screenStack, _event, _userInterfaceService, _timeService, _analytic,
                           _storage, _gameplayService, _levelService, _reminderService, _localize);
    // The units of the countdown are words of the language.
    _localize->OnLanguageChanged().Add({this, [this] {
                                            // Forgetting the last value makes UpdateTimerLabel
                                            // write the text again, although the time itself may
                                            // not have moved on.
                                            _shownSeconds.reset();
                                            UpdateTimerLabel();
                                        }});
    ListenToEvent<EEventType::OnFoodMakerBoxUnlocked>(*_event, {this, [this](EFoodType) { Refresh(); }});
    // Bound to the badge itself, so the event's value directly switches the badge on or off.
    ListenToEvent<EEventType::OnQuestRewardStateChange>(*_event, {_badge, &SceneObject::SetActive});
    ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &MenuFestivalButton::OnLoadLevelDone});
    // The button and its icon are separate parts with one handler, so a tap on either does the
    // same.
    Part<Button>("festivalButton")->Clicked.Add({this, &MenuFestivalButton::OnClicked});
    Part<Button>("iconButton")->Clicked.Add({this, &MenuFestivalButton::OnClicked});
    SetUpdating(true);
}

// Without head data there is nothing to draw yet; the listener added afterwards calls Refresh once
// the data is ready.
void MenuFestivalButton::OnShow() {
    if (_festivalService->HasHeadData()) {
        Refresh();
    }
    SetListening(true);
}

void MenuFestivalButton::SetListening(bool isListening) {
    // exchange stores the new value and returns the old one. If they are equal, nothing is to be
    // done, so two showings in a row do not add the listeners twice.
    if (std::exchange(_isListening, isListening) == isListening) {
        return;
    }
    SetEventListener<EEventType::OnFestivalHeadDataReady>(*_event, isListening, {this, &MenuFestivalButton::Refresh});
    SetEventListener<EEventType::OnFestivalStateChanged>(*_event, isListening,
                                                         {this, &MenuFestivalButton::SetButtonState});
}

void MenuFestivalButton::ShowReminder() {
    _reminder->Show();
}

void MenuFestivalButton::HideReminder() {
    _reminder->Hide();
}

// Draws the state the service reports now, for callers that have no phase at hand.
void MenuFestivalButton::Refresh() {
    SetButtonState(_festivalService->FestivalState());
}

// Each phase counts down to its own date: the start before the festival, the end while it runs,
// and the result date once it has finished.
void MenuFestivalButton::SetButtonState(EFestivalState phase) {
    const IFestivalService& festival = *_festivalService;
    // If the service forbids the button or has no icon for the time before the start, the phase is
    // treated as None and the button is hidden, even when the festival is active.
    const bool canShow = festival.ShowFestivalButton() && !festival.NotStartedButtonSprite().empty();
    switch (canShow ? phase : EFestivalState::None) {
        case EFestivalState::NotStarted:
            ShowPhase(_notStartedButtonSprite, festival.NotStartedButtonSprite(), festival.StartDate());
            ReportFirstShowing(FESTIVAL_ANNOUNCE_SHOW_ICON, ANNOUNCE);
            break;
        case EFestivalState::Active:
            ShowPhase(_activeButtonSprite, festival.ActiveButtonSprite(), festival.EndDate());
            ReportFirstShowing(FESTIVAL_START_SHOW_ICON, START);
            break;
        case EFestivalState::Finished:
            ShowPhase(_finishedButtonSprite, festival.FinishedButtonSprite(), festival.ResultDate());
            ReportFirstShowing(FESTIVAL_RESULT_SHOW_ICON, RESULT);
            break;
        case EFestivalState::None:
            SetActive(false);
            break;
    }
}

void MenuFestivalButton::ShowPhase(std::string_view buttonSprite, std::string_view iconSprite, DateTime end) {
    SetActive(true);
    _buttonImage->SetSprite(buttonSprite);
    _iconImage->SetSprite(iconSprite);
    // The new date must be stored before the label is updated, or the label would still count down
    // to the previous phase's date.
    _dateTimeToUse = end;
    UpdateTimerLabel();
}

// The flag is kept in storage under a key for each phase, so a phase that is drawn many times
// sends one event. A missing flag reads as false.
void MenuFestivalButton::ReportFirstShowing(std::string_view storageKey, std::string_view phaseName) {
    if (!_storage->GetValue(storageKey, false)) {
        AnalyticExtension::CustomEvent(*_analytic, FESTIVAL_STATE, phaseName, phaseName, SHOW_ICON, SHOW_ICON);
        _storage->SetValue(storageKey, true);
    }
}

// Derives a number that changes only when the text should, and compares it with the last one
// shown. This spares the formatting and the text change in between.
void MenuFestivalButton::UpdateTimerLabel() {
    const TimeSpan remaining = _dateTimeToUse - _timeService->UtcNow();
    std::int64_t seconds = remaining.Ticks() / TimeSpan::TICKS_PER_SECOND;
    // Seconds are shown only in the last minute.
    seconds -= remaining.TotalMinutes() >= 1 ? remaining.Seconds() : 0;
    // With 125 seconds left, the 5 seconds are taken off and 120 is kept; the text is then
    // untouched until 119 seconds, which give 60. Below one minute nothing is taken off, so 45 and
    // 44 differ and the text changes each second.
    if (std::exchange(_shownSeconds, seconds) != seconds) {
        _timerText->SetText(_userInterfaceService->FestivalTimeFormat(remaining));
    }
}

void MenuFestivalButton::OnLoadLevelDone() {
    // The marker is hidden before enrolling again, so one shown on the previous level does not
    // carry over by itself.
    HideReminder();
    ReminderMarker::Enrol(*this, EReminderType::FestivalButton, *_reminderService, *_levelService);
    // Whether the button may show depends on the level, which was not there when the display first appeared.
    Refresh();
}

// Asks for the state at the moment of the tap instead of relying on the phase last drawn. In the
// active phase the screen depends on where the player is: the quests inside the festival, the
// entrance outside it.
void MenuFestivalButton::OnClicked() {
    const bool isInFestival = _gameplayService->CurrentGameplayType() == EGamplayType::Festival;
    switch (_festivalService->FestivalState()) {
        case EFestivalState::NotStarted:
            Open(FestivalInfoScreen::SCREEN_NAME, ANNOUNCE);
            break;
        case EFestivalState::Active:
            Open(isInFestival ? FestivalQuestScreen::SCREEN_NAME : EnterFestivalScreen::SCREEN_NAME, START);
            break;
        case EFestivalState::Finished:
            Open(FestivalResultScreen::SCREEN_NAME, RESULT);
            break;
        case EFestivalState::None:
            break;
    }
}

// The phase name goes into the analytics event only; the choice of screen has been made by the
// caller.
void MenuFestivalButton::Open(std::string_view screenName, std::string_view phaseName) {
    _screenStack->ShowScreen(screenName, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    AnalyticExtension::CustomEvent(*_analytic, FESTIVAL_STATE, phaseName, phaseName, TAP_ICON, TAP_ICON);
}

} // namespace Pellory
