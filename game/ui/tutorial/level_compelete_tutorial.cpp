/*
 * Waits until the conditions for a renovation are met, then leads the player from the footer's
 * button to the one in the popup. Coin changes and device upgrades both lead to a Check one frame
 * later, and the first Check that passes stops the watching. From there each stage arms the next:
 * Check waits for the popup, OnPopupOpened for the level to close, and OnLevelClose ends the
 * session.
 */
#include "game/ui/tutorial/level_compelete_tutorial.h"

#include "game/services/abstraction/i_restaurants_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/hud/main_menu_footer.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/popups/renovate_pop_up.h"

namespace Pellory {
namespace {

using Self = LevelCompeleteTutorial;

} // namespace

void LevelCompeleteTutorial::Begin(IServiceProvider& services) {
    services.SetProperties(_restaurantsService);
    SetWatching(true);
}

void LevelCompeleteTutorial::SetWatching(bool isWatching) {
    // Kept beside the listeners because removing them does not withdraw a Check already queued for
    // the next frame. Two events in one frame queue two checks; if the first passes, the second
    // finds this false and returns.
    _isWatching = isWatching;
    SetEventListener<EEventType::OnCoinValueChanged>(*_event, isWatching, {this, &Self::OnCoinValueChanged});
    SetEventListener<EEventType::OnDeviceUpgraded>(*_event, isWatching, {this, &Self::OnDeviceUpgraded});
}

// A purchase is announced before it is paid, so both checks wait for the wallet to settle.
void LevelCompeleteTutorial::OnCoinValueChanged(const CoinCurrency& /*wallet*/) {
    _taskRunner->DoNextFrame({this, &Self::Check});
}

void LevelCompeleteTutorial::OnDeviceUpgraded(EFoodType /*foodType*/, int /*levelBefore*/) {
    _taskRunner->DoNextFrame({this, &Self::Check});
}

void LevelCompeleteTutorial::Check() {
    if (!_isWatching || !MayInterrupt() || !_restaurantsService->CanRenovate().AreMet()) {
        return;
    }
    SetWatching(false);
    CloseTopmostPopup();
    PointAtControl(HeadUpDisplay().Footer().RenovateButtonPoint(), EDarkPanel::PerSwitch, EHandApproach::FromAbove);
    WhenOpened(RenovatePopUp::SCREEN_NAME, {this, &Self::OnPopupOpened});
    Report("show");
}

void LevelCompeleteTutorial::OnPopupOpened() {
    // Stays locked until OnLevelClose, so the two calls must remain paired.
    _screen->SetBackLockState(true);
    const auto* popup = _screen->FindScreenInStack<RenovatePopUp>(RenovatePopUp::SCREEN_NAME);
    // From the right, where the popup is bare: below, on a short window, lie the footer's buttons.
    PointAtControl(popup->RenovateButtonPoint(), EDarkPanel::Off, EHandApproach::FromRight);
    ListenToEvent<EEventType::OnLevelClose>(*_event, {this, &Self::OnLevelClose});
    Report("tap");
}

void LevelCompeleteTutorial::OnLevelClose() {
    _screen->SetBackLockState(false);
    RemoveEventListener<EEventType::OnLevelClose>(*_event, {this, &Self::OnLevelClose});
    _tutorialCanvas->SetArrowDisable();
    End();
    Report("complete");
}

} // namespace Pellory
