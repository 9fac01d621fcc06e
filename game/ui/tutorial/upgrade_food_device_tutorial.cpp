/*
 * Teaches the first upgrade of a station. Orders are counted until the target's food is served
 * with enough dishes behind it, then Show points at the station, OnPopupOpened at the upgrade
 * button, and OnDeviceUpgraded ends the session. A target that is already upgraded skips the
 * waiting, and Show ends the session without pointing.
 */
#include "game/ui/tutorial/upgrade_food_device_tutorial.h"

#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/popups/food_maker_upgrade_screen.h"

namespace Pellory {
namespace {

using Self = UpgradeFoodDeviceTutorial;

constexpr int DISHES_BEFORE_UPGRADE = 2;

} // namespace

void UpgradeFoodDeviceTutorial::Begin(IServiceProvider& services) {
    StationSession::Begin(services);
    ListenToEvent<EEventType::OnCustomerOrderGeted>(*_event, {this, &Self::OnOrderGeted});
}

void UpgradeFoodDeviceTutorial::OnOrderGeted(EFoodType foodType) {
    ++_orderGetedCount;
    // The count takes in orders of every food, but the order that passes must be of the target's:
    // another food first and the target's second gives 2 and goes on.
    if (IsTargetUpgraded() || (foodType == _targetFoodType && _orderGetedCount >= DISHES_BEFORE_UPGRADE)) {
        RemoveEventListener<EEventType::OnCustomerOrderGeted>(*_event, {this, &Self::OnOrderGeted});
        // Tests the upgrade again, since the player may upgrade the station while the restaurant
        // is out of view.
        When([this] { return IsTargetUpgraded() || IsRestaurantInView(); }, {this, &Self::Show});
    }
}

void UpgradeFoodDeviceTutorial::Show() {
    const FoodMakerGroup* target = TargetGroup();
    if (!target || IsTargetUpgraded()) {
        End();
        return;
    }
    PointAtStation(*target);
    WhenOpened(FoodMakerUpgradeScreen::SCREEN_NAME, {this, &Self::OnPopupOpened});
    Report("show");
}

void UpgradeFoodDeviceTutorial::OnPopupOpened() {
    _screen->SetBackLockState(true);
    ListenToEvent<EEventType::OnDeviceUpgraded>(*_event, {this, &Self::OnDeviceUpgraded});
    PointIntoUpgradePopup();
    Report("tap");
}

void UpgradeFoodDeviceTutorial::OnDeviceUpgraded(EFoodType foodType, int /*levelBefore*/) {
    // An upgrade of another station keeps the lock, the pointer and the listener as they are.
    if (foodType != _targetFoodType) {
        return;
    }
    _screen->SetBackLockState(false);
    RemoveEventListener<EEventType::OnDeviceUpgraded>(*_event, {this, &Self::OnDeviceUpgraded});
    ReleasePopup();
    _tutorialCanvas->SetArrowDisable();
    End();
    Report("upgrade");
}

} // namespace Pellory
