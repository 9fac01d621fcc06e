/*
 * Points at the footer's renovate button and ends once the popup has opened. Begin picks one of
 * two events to wait for, according to whether the button is already unlocked, and either handler
 * removes its own listener before it calls Show. Show then waits for the popup, and OnPopupOpened
 * ends the session.
 */
#include "game/ui/tutorial/renovate_unlock_tutorial.h"

#include "game/services/abstraction/i_user_interface_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/hud/main_menu_footer.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/popups/renovate_pop_up.h"

namespace Pellory {
namespace {

using Self = RenovateUnlockTutorial;

} // namespace

void RenovateUnlockTutorial::Begin(IServiceProvider& services) {
    if (services.GetRequiredService<IUserInterfaceService>().IsRenovateButtonUnlocked()) {
        ListenToEvent<EEventType::OnResturantSetuped>(*_event, {this, &Self::OnResturantSetuped});
    } else {
        ListenToEvent<EEventType::OnRenovateButtonUnlocked>(*_event, {this, &Self::OnRenovateButtonUnlocked});
    }
}

void RenovateUnlockTutorial::OnResturantSetuped() {
    RemoveEventListener<EEventType::OnResturantSetuped>(*_event, {this, &Self::OnResturantSetuped});
    Show();
}

void RenovateUnlockTutorial::OnRenovateButtonUnlocked() {
    RemoveEventListener<EEventType::OnRenovateButtonUnlocked>(*_event, {this, &Self::OnRenovateButtonUnlocked});
    // An unlock can come while a popup is open, so that is closed before Show points at the
    // footer.
    CloseTopmostPopup();
    Show();
}

void RenovateUnlockTutorial::Show() {
    PointAtControl(HeadUpDisplay().Footer().RenovateButtonPoint(), EDarkPanel::PerSwitch, EHandApproach::FromAbove);
    WhenOpened(RenovatePopUp::SCREEN_NAME, {this, &Self::OnPopupOpened});
    Report("show");
}

void RenovateUnlockTutorial::OnPopupOpened() {
    _screen->FindScreenInStack<RenovatePopUp>(RenovatePopUp::SCREEN_NAME)->ShowCloseArrow();
    _tutorialCanvas->SetArrowDisable();
    End();
    Report("Tap");
    // The session has ended by now but the popup is still open, so this report comes after End.
    WhenClosed(RenovatePopUp::SCREEN_NAME, {this, [this] { Report("close"); }});
}

} // namespace Pellory
