/*
 * Holds a set of offers and makes visible those whose type was asked for through SetData.
 * Initialising, showing and closing are passed on to each offer in the list, whether visible or
 * not. Closing by the button also reports an analytics event with the active level.
 */
#include "game/ui/shop/pack_offers_screen.h"

#include "engine/ui/button.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/ui/shop/shop_item_pack_offer.h"

namespace Pellory {

void PackOffersScreen::Configure(const JsonView&) {
    _packOffers = Object().GetBehavioursInChildren<ShopItemPackOfferBase>();
    Part<Button>("closeButton")->Clicked.Add({this, &PackOffersScreen::OnCloseButtonClicked});
}

void PackOffersScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    ServiceProvider()->SetProperties(_levelService, _analytic);
    for (ShopItemPackOfferBase* offer : _packOffers) {
        offer->Initialization(*ServiceProvider());
    }
}

void PackOffersScreen::SetData(EPackOffersTypes offersType) {
    if (offersType == EPackOffersTypes::None) {
        return;
    }
    for (ShopItemPackOfferBase* offer : _packOffers) {
        // The same pass hides the offers of other types. If no offer has the wanted type, all of
        // them end up hidden.
        offer->SetActive(offer->OfferType() == offersType);
    }
}

void PackOffersScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    for (ShopItemPackOfferBase* offer : _packOffers) {
        offer->OnShow();
    }
}

void PackOffersScreen::OnClose(float delay) {
    BaseScreenItem::OnClose(delay);
    // Goes through the same full list as OnShow, so an offer that started something when shown
    // gets its chance to stop it.
    for (ShopItemPackOfferBase* offer : _packOffers) {
        offer->OnClose();
    }
}

// The report belongs to the button; a close that reaches OnClose another way sends none from here.
void PackOffersScreen::OnCloseButtonClicked() {
    CloseSelf();
    AnalyticExtension::CustomEvent(
        *_analytic, AnalyticKeys::CreateKey(AnalyticKeys::OFFER_PACK_CLOSE, _levelService->ActiveLevelIndex()));
}

} // namespace Pellory
