/*
 * Guides the player through a purchase from the upgrade list. IsDue is checked until the
 * conditions meet; Show then ends early or leads to the list, directly if it is on top and through
 * the footer button if not. While the hand points into the list, leaving it is locked, and
 * OnItemBought lifts the locks and ends the session.
 */
#include "game/ui/tutorial/first_game_upgrade_tutorial.h"

#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_upgrade_data_item.h"
#include "game/services/abstraction/i_upgrade_service.h"
#include "game/services/abstraction/i_user_interface_service.h"
#include "game/services/tutorial/tutorial_canvas.h"
#include "game/ui/hud/main_menu_footer.h"
#include "game/ui/hud/main_menu_screen.h"
#include "game/ui/popups/upgrade_screen.h"

namespace Pellory {

void FirstGameUpgradeTutorial::Fields(Archive& archive) {
    GuidedSession::Fields(archive);
    // Both values belong to the session's archived data, so two sessions of this class can wait
    // for different donut levels and report under different step names.
    archive("_requiredLevel", _requiredLevel)("_tutorialSuffix", _tutorialSuffix);
}

void FirstGameUpgradeTutorial::Begin(IServiceProvider& services) {
    services.SetProperties(_currencyService, _upgradeService, _userInterfaceService);
    When([this] { return IsDue(); }, {this, &FirstGameUpgradeTutorial::Show});
}

bool FirstGameUpgradeTutorial::IsDue() const {
    // Asked anew each time, because the player may buy the first item unprompted.
    const IUpgradeDataItem* item = MayInterrupt() ? _upgradeService->GetLastUpgradeItem() : nullptr;
    // A null item means that interrupting is not allowed or that there is no item to offer; the
    // chain then stops before reading the price. With a required level of 5, donut level 4 keeps
    // waiting and 5 passes.
    return item && _currencyService->HaveCoin(item->Price()) &&
           _upgradeService->GetFoodMakerLevel(EFoodType::Donut) >= _requiredLevel &&
           _userInterfaceService->IsUpgradeButtonUnlocked();
}

void FirstGameUpgradeTutorial::Show() {
    const IUpgradeDataItem& item = *_upgradeService->GetLastUpgradeItem();
    const bool hasCoinButton = !item.BuyWithGem() && !item.BuyWithWatchAd();
    // A count of 2 ends the session here, while 3 goes on if the item is bought with neither gems
    // nor an ad. The action reported is the same as after a purchase.
    if (_upgradeService->GetAvailableUpgradesCount() < MIN_AVAILABLE_UPGRADES || !hasCoinButton) {
        End();
        Report("upgrade");
        return;
    }
    CloseTopmostPopup();
    if (IsOnTop(UpgradeScreen::SCREEN_NAME)) {
        PointIntoList(EDarkPanel::PerSwitch);
        return;
    }
    PointAtControl(HeadUpDisplay().Footer().GetUpgradeButtonPoint(), EDarkPanel::PerSwitch, EHandApproach::FromAbove);
    // Reached through the footer button, the list gets the hand without the dark panel; found
    // already on top, it follows the tutorial service's switch.
    WhenOpened(UpgradeScreen::SCREEN_NAME, {this, [this] { PointIntoList(EDarkPanel::Off); }});
    Report("show");
}

void FirstGameUpgradeTutorial::PointIntoList(EDarkPanel darkPanel) {
    // The back lock and the close-button lock are both lifted in OnItemBought, so a new way out of
    // this step must lift them too.
    _screen->SetBackLockState(true);
    _upgradeScreen = _screen->FindScreenInStack<UpgradeScreen>(UpgradeScreen::SCREEN_NAME);
    _upgradeScreen->SetCloseBuutonLuckedByTutorial(true);
    PointAtFirstItem(darkPanel);
    SetListeningToList(true);
    Report("tap");
}

// From the right, onto the button's free end and over the margin beyond it: the next row's price lies below the
// button, and the row's own texts to its left.
void FirstGameUpgradeTutorial::PointAtFirstItem(EDarkPanel darkPanel) {
    PointAtControl(*_upgradeScreen->GetFirstItemPoint(), darkPanel, EHandApproach::FromRight);
}

void FirstGameUpgradeTutorial::SetListeningToList(bool isListening) {
    using Self = FirstGameUpgradeTutorial;
    // Adding and removing share this one function, which keeps the two sets of listeners matched.
    SetEventListener<EEventType::OnGameItemUpgraded>(*_event, isListening, {this, &Self::OnItemBought});
    SetEventListener<EEventType::OnScreenOpened>(*_event, isListening, {this, &Self::OnScreenOpenedAgain});
}

void FirstGameUpgradeTutorial::OnScreenOpenedAgain(std::string_view screenName) {
    // Back from under the idle income, the list deals its pooled rows anew, and another one comes first.
    if (screenName == UpgradeScreen::SCREEN_NAME) {
        PointAtFirstItem(EDarkPanel::Off);
    }
}

void FirstGameUpgradeTutorial::OnItemBought(const IUpgradeDataItem& /*item*/) {
    _screen->SetBackLockState(false);
    // The pointer is set by now, since PointIntoList finds the screen before it starts listening
    // for purchases.
    _upgradeScreen->SetCloseBuutonLuckedByTutorial(false);
    // From here on, further purchases no longer reach this session.
    SetListeningToList(false);
    _tutorialCanvas->SetArrowDisable();
    End();
    Report("upgrade");
}

} // namespace Pellory
