/*
 * Runs the timed pack offers: while shown, an offer keeps an update callback that shows or hides
 * its timer, rewrites the remaining time and refreshes the price when the pack's SKU changes.
 * Configure and Initialization must come before OnShow, which uses the scene parts and services
 * they set. OnClose takes the callback off again.
 */
#include "game/ui/shop/shop_item_pack_offer.h"

#include <utility>

#include "game/data/common/string_extension.h"
#include "game/data/common/utility.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/services/abstraction/i_shop_service.h"

namespace Pellory {

void ShopItemPackOfferBase::Configure(const JsonView& settings) {
    ShopItemBase::Configure(settings);
    _timer = Part("timer");
    _timerLabel = Part<Label>("timer/label");
}

void ShopItemPackOfferBase::Initialization(IServiceProvider& serviceProvider) {
    ShopItemBase::Initialization(serviceProvider);
    serviceProvider.SetProperties(_updateTask, _packOffersService);
}

void ShopItemPackOfferBase::OnShow() {
    ShopItemBase::OnShow();
    // OnShow can come again without an OnClose between, as when the shop screen refreshes its
    // texts. The exchange then prevents a second registration, while the timer and price are still
    // redrawn.
    if (!std::exchange(_isCountingDown, true)) {
        _updateTask->RegisterUpdateTask({this, &ShopItemPackOfferBase::UpdateTimer});
    }
    UpdateTimer();
    RefreshPrice();
}

void ShopItemPackOfferBase::OnClose() {
    // An offer that was not shown has no callback to remove, so closing it does nothing.
    if (std::exchange(_isCountingDown, false)) {
        _updateTask->UnRegisterUpdateTask({this, &ShopItemPackOfferBase::UpdateTimer});
    }
}

void ShopItemPackOfferBase::UpdateTimer() {
    if (const bool isTimed = _packOffersService->CanShowPackTimer(_offerType); isTimed != _timer->IsActiveSelf()) {
        _timer->SetActive(isTimed);
    }
    // The time may run out, and the price go up a moment later, while the player is looking.
    if (ShopService().GetShopItemSkuByName(PackName()) != Sku()) {
        RefreshPrice();
    }
    _timerLabel->SetText(Utility::CustomTimerFormat(_packOffersService->GetRemainingTime(_offerType)));
}

void ShopItemPackOfferSuper::Configure(const JsonView& settings) {
    ShopItemPackOfferBase::Configure(settings);
    _coinDescriptionLabel = Part<Label>("coinDescription/label");
}

void ShopItemPackOfferSuper::OnShow() {
    ShopItemPackOfferBase::OnShow();
    // The quantity of this line counts hours, not coins: 8 gives the text for 8 followed directly
    // by the translated term.
    const int hours = FindLine(IShopService::CoinCurrencyId()).Quantity();
    _coinDescriptionLabel->SetText(StringExtension::ToCachNumberString(hours) +
                                   Localize().GetTermTranslation(LocalizeKey::H_Gold_Now));
}

} // namespace Pellory
