/*
 * Supplies what the guided tutorials share: one-time waits, checks on the open screens, the
 * pointing hand and the analytics. Initialization fetches the common services before it calls
 * Begin, so a session can use them from its first step. A session moves on through When,
 * WhenOpened or WhenClosed and finishes through End.
 */
#include "game/ui/tutorial/guided_session.h"

#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/scene/production/food_maker_group.h"
#include "game/services/abstraction/i_idle_income_screen.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_loading_screen.h"
#include "game/services/abstraction/i_tutorial_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/popups/new_level_unlocked_screen.h"

namespace Pellory {

void GuidedSession::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_event, _screen, _taskRunner, _tutorialCanvas, _engine, _analytic, _levelService,
                                  _tutorialService);
    _isBeginning = true;
    Begin(serviceProvider);
    _isBeginning = false;
}

// A call made from within Begin is repeated in the next frame, when _isBeginning is false again.
// After that the exchange lets OnDone run once, however often End is called.
void GuidedSession::End() {
    if (_isBeginning) {
        // Nobody is listening for the end yet.
        _taskRunner->DoNextFrame({this, &GuidedSession::End});
    } else if (!std::exchange(_hasEnded, true)) {
        OnDone();
    }
}

void GuidedSession::Report(std::string_view action) const {
    // The index is raised by one for the report: index 0 with the step name "Chest" gives
    // "Lvl1Chest".
    const std::string step = fmt::format("Lvl{}{}", _levelService->ActiveLevelIndex() + 1, StepName());
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::NEW_TUTORIAL_NAME, step, step, action, action);
}

void GuidedSession::When(std::function<bool()> condition, Action<> step) {
    _taskRunner->StartCoroutineTask(WaitUntil(std::move(condition)), std::move(step));
}

template <EEventType Event>
void GuidedSession::OnScreenEvent(std::string_view screenName) {
    // Events of other screens pass by and leave the listener in place.
    if (screenName == _awaitedScreen) {
        RemoveEventListener<Event>(*_event, {this, &GuidedSession::OnScreenEvent<Event>});
        // The step is moved out before it runs, so it can itself arm the next screen wait;
        // clearing the slot afterwards would erase that new step.
        std::exchange(_screenStep, {})();
    }
}

void GuidedSession::WhenOpened(std::string_view screenName, Action<> step) {
    constexpr EEventType OPENED = EEventType::OnScreenOpened;
    // The name is copied into a string, so the caller's view need not outlive the call. Opening
    // and closing waits share this name and the step, so a new wait overwrites the earlier one's.
    _awaitedScreen = screenName;
    _screenStep = std::move(step);
    ListenToEvent<OPENED>(*_event, {this, &GuidedSession::OnScreenEvent<OPENED>});
}

void GuidedSession::WhenClosed(std::string_view screenName, Action<> step) {
    constexpr EEventType CLOSED = EEventType::OnScreenClosed;
    _awaitedScreen = screenName;
    _screenStep = std::move(step);
    ListenToEvent<CLOSED>(*_event, {this, &GuidedSession::OnScreenEvent<CLOSED>});
}

bool GuidedSession::IsLevelLoaded() const {
    return _levelService->CurrentLevelConfigurationData() != nullptr;
}

bool GuidedSession::IsOnTop(std::string_view screenName) const {
    // The null check comes first because there may be no last screen to ask for its name.
    return _screen->LastScreen() && _screen->LastScreen()->ScreenName() == screenName;
}

bool GuidedSession::IsRestaurantInView() const {
    // The one open screen is taken to be the head-up display; a popup makes the count 2 and the
    // answer false.
    return IsLevelLoaded() && _screen->OpenScreenCount() == 1;
}

bool GuidedSession::MayInterrupt() const {
    return IsLevelLoaded() && !_screen->IsScreenInList(IIdleIncomeScreen::SCREEN_NAME) &&
           !_screen->IsScreenInList(ILoadingScreen::SCREEN_NAME) &&
           !_screen->IsScreenInList(NewLevelUnlockedScreen::SCREEN_NAME);
}

void GuidedSession::CloseTopmostPopup() {
    // Closes one screen at most and keeps the last one: of three, two stay, and a single one is
    // left alone.
    if (_screen->OpenScreenCount() > 1) {
        _screen->CloseScreen(_screen->LastScreen()->ScreenName(), true);
    }
}

MainMenuScreen& GuidedSession::HeadUpDisplay() const {
    // The result is dereferenced at once, so the main menu has to be in the stack when this is
    // called.
    return *_screen->FindScreenInStack<MainMenuScreen>(MainMenuScreen::SCREEN_NAME);
}

std::vector<FoodMakerGroup*> GuidedSession::StationGroups() const {
    return _engine->Root().GetBehavioursInChildren<FoodMakerGroup>();
}

void GuidedSession::SetStationsShown(bool areShown) const {
    // Showing the stations again works because StationGroups also returns the hidden ones.
    for (const FoodMakerGroup* group : StationGroups()) {
        group->SetActivation(areShown);
    }
}

void GuidedSession::PointAtControl(SceneObject& control, EDarkPanel darkPanel, EHandApproach approach) {
    _tutorialCanvas->SetArrowPosition(control, true, approach, IsDark(darkPanel), {&control});
}

bool GuidedSession::IsDark(EDarkPanel darkPanel) const {
    // Off and On are final, while PerSwitch asks the tutorial service at the moment of pointing.
    return darkPanel == EDarkPanel::PerSwitch ? _tutorialService->IsDarkPanelEnabled() : darkPanel == EDarkPanel::On;
}

} // namespace Pellory
