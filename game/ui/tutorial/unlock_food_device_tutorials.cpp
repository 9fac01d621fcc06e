/*
 * Leads the player through buying a station, from its icon to the popup and then to the gift box.
 * The two final classes differ in what they wait for before Reveal: one hides the stations and
 * waits for a customer without an order, the other needs only a loaded level and the restaurant in
 * view. From Reveal on they share one chain, in which each handler arms the next. The session ends
 * when the box is created, but its last listener lives on until the box is opened.
 */
#include "game/ui/tutorial/unlock_food_device_tutorials.h"

#include "game/scene/production/food_maker_group.h"
#include "game/scene/production/gift_box.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/popups/food_maker_unlock_screen.h"

namespace Pellory {
namespace {

constexpr float REVEAL_DELAY = 0.2f;

} // namespace

bool UnlockSession::IsTargetBought() const {
    return _upgradeService->GetFoodMakerDeviceCount(_targetFoodType) > 0;
}

void UnlockSession::Reveal() {
    SetStationsShown(true);
    FoodMakerGroup* target = TargetGroup();
    // Nothing to teach where the restaurant lacks the station or it is already bought. The
    // stations have been shown by then, so this way out does not leave them hidden.
    if (!target || IsTargetBought()) {
        End();
        return;
    }
    target->SetIconColorAlphaToOne();
    PointAtStation(*target);
    WhenOpened(FoodMakerUnlockScreen::SCREEN_NAME, {this, &UnlockSession::OnPopupOpened});
    Report("show");
}

void UnlockSession::OnPopupOpened() {
    _screen->SetBackLockState(true);
    auto& popup = *_screen->FindScreenInStack<FoodMakerUnlockScreen>(FoodMakerUnlockScreen::SCREEN_NAME);
    PointIntoPopup(popup, popup.ButtonTransform());
    ListenToEvent<EEventType::OnGiftBoxCreated>(*_event, {this, &UnlockSession::OnGiftBoxCreated});
    Report("tap");
}

void UnlockSession::OnGiftBoxCreated(GiftBox* box) {
    // Undoes the lock from OnPopupOpened; ReleasePopup below does the same for the block on
    // closing the popup.
    _screen->SetBackLockState(false);
    RemoveEventListener<EEventType::OnGiftBoxCreated>(*_event, {this, &UnlockSession::OnGiftBoxCreated});
    ReleasePopup();
    _tutorialCanvas->SetArrowPosition(TargetGroup()->FirstDevicePoint(), false, false, IsDark(EDarkPanel::PerSwitch),
                                      box->TutorialItems());
    // Outlives the End below, since the arrow at the box still has to be taken away when the box
    // is opened.
    ListenToEvent<EEventType::OnFoodMakerBoxUnlocked>(*_event, {this, &UnlockSession::OnBoxUnlocked});
    // Already now, because a box is not saved: after a restart the station stands there unpacked.
    End();
    Report("buy");
}

void UnlockSession::OnBoxUnlocked(EFoodType foodType) {
    // A box of another food leaves both the arrow and the listener in place.
    if (foodType == _targetFoodType) {
        RemoveEventListener<EEventType::OnFoodMakerBoxUnlocked>(*_event, {this, &UnlockSession::OnBoxUnlocked});
        _tutorialCanvas->SetArrowDisable();
        Report("box");
    }
}

void UnlockFoodDeviceTutorial::Begin(IServiceProvider& services) {
    UnlockSession::Begin(services);
    ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &UnlockFoodDeviceTutorial::OnLoadLevelDone});
}

void UnlockFoodDeviceTutorial::OnLoadLevelDone() {
    using Self = UnlockFoodDeviceTutorial;
    RemoveEventListener<EEventType::OnLoadLevelDone>(*_event, {this, &Self::OnLoadLevelDone});
    SetStationsShown(false);
    // The wait for the customer starts 0.2 seconds after loading, while the event is listened for
    // at once. One that comes within the delay is kept in _orderNotFound and still counts.
    _taskRunner->StartDelayTask(REVEAL_DELAY, {this, &Self::AwaitCustomer});
    ListenToEvent<EEventType::OnCustomerOrderNotFound>(*_event, {this, &Self::OnOrderNotFound});
}

void UnlockFoodDeviceTutorial::OnOrderNotFound() {
    RemoveEventListener<EEventType::OnCustomerOrderNotFound>(*_event,
                                                             {this, &UnlockFoodDeviceTutorial::OnOrderNotFound});
    _orderNotFound = true;
}

void UnlockFoodDeviceTutorial::AwaitCustomer() {
    // A station already bought cuts the wait short, because no customer may lack an order then;
    // Reveal brings the stations back and ends the session.
    When([this] { return IsTargetBought() || (_orderNotFound && IsRestaurantInView()); }, {this, [this] { Reveal(); }});
}

void UnlockFoodDeviceLevel2Tutorial::Begin(IServiceProvider& services) {
    UnlockSession::Begin(services);
    // The level may have been loaded before this session begins. Waiting for the event would then
    // miss the load that has already happened.
    if (IsLevelLoaded()) {
        OnLoadLevelDone();
    } else {
        ListenToEvent<EEventType::OnLoadLevelDone>(*_event, {this, &UnlockFoodDeviceLevel2Tutorial::OnLoadLevelDone});
    }
}

void UnlockFoodDeviceLevel2Tutorial::OnLoadLevelDone() {
    RemoveEventListener<EEventType::OnLoadLevelDone>(*_event, {this, &UnlockFoodDeviceLevel2Tutorial::OnLoadLevelDone});
    When([this] { return IsRestaurantInView(); }, {this, [this] { Reveal(); }});
}

} // namespace Pellory
