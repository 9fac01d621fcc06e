/*
 * Holds what the screens of all festival phases share: the name, the countdown, the rules button
 * and the analytics reports. Subclasses supply Phase and RemainingTime, which the methods here
 * call whenever they report or draw the time. Opening a screen starts a recurring timer update,
 * and hiding or closing it stops that update.
 */
#include "game/ui/festival/festival_screen.h"

#include <utility>

#include "engine/ui/button.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/ui/festival/festival_rules_screen.h"

namespace Pellory {

using namespace AnalyticKeys::Festival;

void FestivalScreen::Configure(const JsonView&) {
    _festivalNameText = Part<Label>("ribbon/title");
    Part<Button>("rulesButton")->Clicked.Add({this, &FestivalScreen::OnRulesButtonClicked});
    Part<Button>("closeButton")->Clicked.Add({this, &FestivalScreen::CloseSelf});
}

void FestivalScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_festivalService, _userInterfaceService, _localize, _event, _analytic,
                                     _updateTask);
    // Has to follow SetProperties, which fills the interface service that the countdown is given
    // here.
    _countdown.Initialize(*Part<Label>("remainingTime"), *_userInterfaceService);
}

void FestivalScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    ShowName();
    // Draws the time at once, so the label does not show an old value until the first tick.
    _countdown.Show(RemainingTime());
    SetTicking(true);
}

void FestivalScreen::RefreshTexts() {
    ShowName();
    _countdown.Reformat(RemainingTime());
}

void FestivalScreen::ShowName() {
    // The name comes from the backend; one that is no term stays as it is.
    _festivalNameText->SetText(_localize->GetTermTranslation(_festivalService->FestivalName()));
}

void FestivalScreen::OnHide(bool isDeactivate, float delay) {
    BaseScreenItem::OnHide(isDeactivate, delay);
    SetTicking(false);
    Report(CLOSE_MENU);
}

void FestivalScreen::OnClose(float delay) {
    SetTicking(false);
    BaseScreenItem::OnClose(delay);
    Report(CLOSE_MENU);
}

void FestivalScreen::SetTicking(bool isTicking) {
    // Stores the new state and compares it with the old one. A close after a hide therefore does
    // not unregister twice, and a repeated show does not register a second update.
    if (std::exchange(_isTicking, isTicking) == isTicking) {
        return;
    }
    if (isTicking) {
        // UpdateTimerLabel is virtual, so a subclass that overrides it gets the ticks itself.
        _updateTask->RegisterUpdateTask({this, &FestivalScreen::UpdateTimerLabel});
    } else {
        // Builds the callback afresh from the same object and method, the pair by which the
        // registered one has to be found.
        _updateTask->UnRegisterUpdateTask({this, &FestivalScreen::UpdateTimerLabel});
    }
}

void FestivalScreen::UpdateTimerLabel() {
    _countdown.Show(RemainingTime());
}

void FestivalScreen::Report(std::string_view action) const {
    AnalyticExtension::CustomEvent(*_analytic, FESTIVAL_STATE, Phase(), Phase(), action, action);
}

void FestivalScreen::OnRulesButtonClicked() {
    ScreenHandler()->ShowScreen(FestivalRulesScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::None);
    Report(INFO_TAB);
}

void FestivalScreen::OnJoinButtonClicked() {
    // The screen closes in either case, but only a festival that is still active is loaded and
    // reported as entered.
    CloseSelf();
    // It may have ended while this screen was open, and then there is no restaurant to go to.
    if (_festivalService->FestivalState() == EFestivalState::Active) {
        BroadcastEvent<EEventType::OnRequestLoadFestival>(*_event);
        Report(ENTER);
    }
}

} // namespace Pellory
