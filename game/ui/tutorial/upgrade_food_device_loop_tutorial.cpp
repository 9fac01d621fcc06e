/*
 * Shows the hand at a station, or at the button in its upgrade popup, whenever the next level can
 * be paid for. Coin changes and the opening of the upgrade screen queue a Show, which clears the
 * old pointer and chooses the place anew. OnDeviceUpgraded takes the hand away when the money runs
 * short, and ends the loop once levelBefore has reached _maxLevel.
 */
#include "game/ui/tutorial/upgrade_food_device_loop_tutorial.h"

#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/popups/food_maker_upgrade_screen.h"

namespace Pellory {

void UpgradeFoodDeviceLoopTutorial::Fields(Archive& archive) {
    StationSession::Fields(archive);
    archive.Required("_maxLevel", _maxLevel);
}

void UpgradeFoodDeviceLoopTutorial::Begin(IServiceProvider& services) {
    StationSession::Begin(services);
    services.SetProperties(_currencyService);
    SetListening(true);
}

void UpgradeFoodDeviceLoopTutorial::SetListening(bool isListening) {
    using Self = UpgradeFoodDeviceLoopTutorial;
    SetEventListener<EEventType::OnCoinValueChanged>(*_event, isListening, {this, &Self::OnCoinValueChanged});
    SetEventListener<EEventType::OnDeviceUpgraded>(*_event, isListening, {this, &Self::OnDeviceUpgraded});
    SetEventListener<EEventType::OpeningUpgradeScreen>(*_event, isListening, {this, &Self::OnOpeningUpgradeScreen});
}

void UpgradeFoodDeviceLoopTutorial::OnCoinValueChanged(const CoinCurrency& /*wallet*/) {
    // While the canvas is already in a tutorial, a coin change does not move the pointer.
    if (!_tutorialCanvas->IsInTutorial()) {
        ShowNextFrame();
    }
}

void UpgradeFoodDeviceLoopTutorial::OnOpeningUpgradeScreen(std::string_view screenName) {
    if (screenName == FoodMakerUpgradeScreen::SCREEN_NAME) {
        // ShowNextFrame waits a frame itself, so Show runs two frames after this event, against
        // one after a coin change.
        _taskRunner->DoNextFrame({this, &UpgradeFoodDeviceLoopTutorial::ShowNextFrame});
    }
}

void UpgradeFoodDeviceLoopTutorial::OnDeviceUpgraded(EFoodType foodType, int levelBefore) {
    // The wallet has not paid for this level yet, so it must hold two prices for the hand to stay.
    if (foodType == _targetFoodType &&
        !_currencyService->HaveCoin(_upgradeService->GetFoodMakerUpgradePrice(foodType) +
                                    _upgradeService->GetFoodMakerUpgradePriceForNextLevel(foodType))) {
        Hide();
    }
    // The level before the upgrade is compared, not the new one: with _maxLevel at 5, a
    // levelBefore of 4 lets the loop go on and 5 ends it.
    if (levelBefore >= _maxLevel) {
        SetListening(false);
        Hide();
        _screen->SetBackLockState(false);
        End();
    }
    Report(fmt::format("upgrade{}", levelBefore));
}

void UpgradeFoodDeviceLoopTutorial::ShowNextFrame() {
    _taskRunner->DoNextFrame({this, &UpgradeFoodDeviceLoopTutorial::Show});
}

void UpgradeFoodDeviceLoopTutorial::Show() {
    // A Show queued before the end can still run after it, and would lock the back button again
    // with nothing left to release it.
    if (HasEnded()) {
        return;
    }
    _screen->SetBackLockState(true);
    // An earlier pointer may be at a station that a screen has covered since. The next coin brings the hand back.
    Hide();
    if (!_currencyService->HaveCoin(_upgradeService->GetFoodMakerUpgradePrice(_targetFoodType))) {
        return;
    }
    // The popup is tried first, because the station is pointed at only with the restaurant in
    // view. If neither fits, no pointer is shown until a later event.
    if (IsOnTop(FoodMakerUpgradeScreen::SCREEN_NAME)) {
        PointIntoUpgradePopup();
    } else if (const FoodMakerGroup* target = IsRestaurantInView() ? TargetGroup() : nullptr) {
        PointAtStation(*target);
    }
}

// Undoes either kind of pointing, at the station or into the popup. The back lock is left as it
// is.
void UpgradeFoodDeviceLoopTutorial::Hide() {
    ReleasePopup();
    _tutorialCanvas->SetArrowDisable();
}

} // namespace Pellory
