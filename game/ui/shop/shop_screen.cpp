/*
 * Drives the shop as a whole: it gathers the items below it, hands them the services once, and
 * passes its opening and closing on to them. The wallet counters listen just between OnShow and
 * OnClose. The _isOpen flag tells a new visit from a return and keeps a text refresh from waking a
 * closed shop.
 */
#include "game/ui/shop/shop_screen.h"

#include "engine/ui/button.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/ui/shop/shop_item_base.h"

namespace Pellory {

void ShopScreen::Configure(const JsonView&) {
    _shopItems = Object().GetBehavioursInChildren<ShopItemBase>();
    _scroll = Part<ScrollView>("scroll");
    _noAdsObject = Part("no_ads");
    Part<Button>("closeButton")->Clicked.Add({this, &ShopScreen::OnCloseButtonClicked});
}

void ShopScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    IServiceProvider& services = *ServiceProvider();
    // Has to come before the wallet is set up, because the next statement dereferences _event.
    services.SetProperties(_advertiseService, _event, _levelService, _analytic);
    _wallet.Initialize(*Part<Label>("coins/label"), *Part<Label>("gems/label"), *_event,
                       services.GetRequiredService<ICurrencyService>());
    for (ShopItemBase* item : _shopItems) {
        item->Initialization(services);
    }
}

void ShopScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // A new visit starts at the offers; coming back from a dialog keeps the player's place.
    if (!std::exchange(_isOpen, true)) {
        _scroll->ScrollToStart();
    }
    _wallet.SetFollowing(true);
    for (ShopItemBase* item : _shopItems) {
        item->OnShow();
    }
    // Asked at each showing, so the object is gone the next time the shop is shown after ads have
    // been removed.
    _noAdsObject->SetActive(!_advertiseService->IsNoAds());
    Report(AnalyticKeys::SHOP_START);
}

void ShopScreen::RefreshTexts() {
    // A closed shop sets its items' texts when it opens; showing them now would start their timers with no one looking.
    if (!_isOpen) {
        return;
    }
    // This repeats the items' whole OnShow with no OnClose before it, so an item's OnShow must
    // bear being called twice in a row.
    for (ShopItemBase* item : _shopItems) {
        item->OnShow();
    }
}

void ShopScreen::OnClose(float delay) {
    BaseScreenItem::OnClose(delay);
    // Makes the next OnShow count as a new visit, which scrolls back to the start.
    _isOpen = false;
    _wallet.SetFollowing(false);
    for (ShopItemBase* item : _shopItems) {
        item->OnClose();
    }
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
}

void ShopScreen::OnCloseButtonClicked() {
    CloseSelf();
    // Reported for the button alone; a close by another route goes through OnClose without this
    // event.
    Report(AnalyticKeys::SHOP_CLOSE);
}

void ShopScreen::Report(std::string_view key) const {
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateKey(key, _levelService->ActiveLevelIndex()));
}

} // namespace Pellory
