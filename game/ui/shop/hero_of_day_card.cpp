/*
 * Shows one card of the day's offer and carries out its purchase. Initialization picks the button
 * for the slot's payment type, and SetData only stores values until SetUI draws them. A fully
 * watched ad or a gem payment leads to Grant, which marks the card as bought and adds the hero's
 * cards. The money button merely asks the shop, and the outcome comes back through the purchase
 * event.
 */
#include "game/ui/shop/hero_of_day_card.h"

#include <algorithm>

#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/data/shop/purchase_result.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/services/abstraction/i_shop_service.h"
#include "game/services/abstraction/i_user_interface_service.h"
#include "game/ui/shop/available_cards_section.h"

namespace Pellory {

void HeroOfDayCard::Configure(const JsonView& settings) {
    // Initialization looks up the payment type by this index, so Configure must have run before
    // it.
    _cardIndex = settings.Get<int>("cardIndex");
    settings.Read("productPackName", _productPackName);
    _heroImage = Part<Image>("heroImage");
    _cardBgImage = Part<Image>("cardBackground");
    _nameLabel = Part<Label>("nameLabel");
    _countLabel = Part<Label>("countLabel");
    _gemPriceLabel = Part<Label>("buyWithGemButton/label");
    _moneyPriceLabel = Part<Label>("buyWithMoneyButton/label");
    _isNewLabel = Part("isNewLabel");
    _soldMark = Part("soldMark");
    _availableCardsSection = Part<AvailableCardsSection>("availableCards");
}

void HeroOfDayCard::Initialization(IServiceProvider& serviceProvider) {
    serviceProvider.SetProperties(_localize, _heroService, _advertiseService, _toast, _userInterfaceService,
                                  _rewardService, _shopService);
    // For good, not only while the screen is open: the store may answer late.
    ListenToEvent<EEventType::OnPurchaseSucceeded>(serviceProvider.GetRequiredService<IEvent>(),
                                                   {this, &HeroOfDayCard::OnPurchaseSuccessful});

    // Keeps the button whose type the reward service names for this slot and hides the others.
    // With Gem, the ad and money buttons go inactive and _buyButton becomes buyWithGemButton. If
    // no type matches, all three are hidden and _buyButton stays null.
    const auto offer = [this](EPurchaseType type, std::string_view buttonName, void (HeroOfDayCard::*onClick)()) {
        Button* button = Part<Button>(buttonName);
        const bool isUsed = type == _rewardService->GetHeroPurchaseTypeAt(_cardIndex);
        button->SetActive(isUsed);
        if (isUsed) {
            _buyButton = button;
            button->Clicked.Add({this, onClick});
        }
    };
    offer(EPurchaseType::Ad, "watchAdButton", &HeroOfDayCard::WatchAdClicked);
    offer(EPurchaseType::Gem, "buyWithGemButton", &HeroOfDayCard::BuyWithGemClicked);
    offer(EPurchaseType::Money, "buyWithMoneyButton", &HeroOfDayCard::BuyWithMoneyClicked);
}

void HeroOfDayCard::SetData(const HeroChestCartBaseData* cardData, int cardCount, bool isPurchased) {
    _hero = cardData;
    _cardCount = cardCount;
    _isPurchased = isPurchased;
}

void HeroOfDayCard::SetUI() {
    using StringExtension::ToCachNumberString;
    // Set both ways, so that a card hidden for want of a hero returns when a later SetData brings
    // one.
    SetActive(_hero != nullptr);
    if (!_hero) {
        return;
    }
    _heroImage->SetSprite(_hero->PowerUpSprite());
    _cardBgImage->SetSprite(_hero->CardBackgroundSprite());
    _nameLabel->SetText(_localize->GetTermTranslation(_hero->LocalizeNameKey()));
    _countLabel->SetText("X " + ToCachNumberString(_cardCount));
    _gemPriceLabel->SetText(ToCachNumberString(_rewardService->GetHeroOfDayGemPrice(_cardIndex)));
    // When the shop has no product of that name, the label keeps its former text.
    if (const IPurchaseItemData* product = _shopService->GetPurchaseItemDataByName(_productPackName)) {
        _moneyPriceLabel->SetText(_userInterfaceService->GetNormalPriceWithCurrencyCode(*product));
    }
    CheckPuchaseState();
}

// Needs _hero to be set. The new label and the card progress exclude each other, and a bought card
// shows neither, only the sold mark over grey images.
void HeroOfDayCard::CheckPuchaseState() {
    const std::string& name = _hero->CartName();
    const bool isHeroNew = _heroService->IsHeroNew(name);
    _isNewLabel->SetActive(!_isPurchased && isHeroNew);
    _availableCardsSection->SetActive(!_isPurchased && !isHeroNew);
    if (!isHeroNew) {
        // With 3 cards owned and a cost of 10, the bar fills to 0.3 and the label reads 3/10.
        _availableCardsSection->SetData(_heroService->GetCartCount(name),
                                        _heroService->UpgradeHeroCartCost(_heroService->GetCardLevel(name)));
    }
    _soldMark->SetActive(_isPurchased);
    _heroImage->SetGreyscale(_isPurchased);
    _cardBgImage->SetGreyscale(_isPurchased);
    if (_buyButton) {
        _buyButton->SetInteractable(!_isPurchased);
    }
}

void HeroOfDayCard::WatchAdClicked() {
    if (!_advertiseService->IsAdAvailable()) {
        _rewardService->AddHeroOfDaySlotCount(AnalyticKeys::HERO_OF_DAY_S1, AnalyticKeys::NO_AD, 0);
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::Ad_Not_Available);
    }
    _advertiseService->ShowAd({this, &HeroOfDayCard::OnAdSeenDone}, AnalyticKeys::HERO_OF_DAY_AD);
}

// An ad broken off early leaves the card for sale.
void HeroOfDayCard::OnAdSeenDone(bool completelySeen) {
    if (completelySeen) {
        Grant();
    }
}

void HeroOfDayCard::BuyWithGemClicked() {
    if (_shopService->PurchaseHeroCardWithGem(_rewardService->GetHeroOfDayGemPrice(_cardIndex)) ==
        EPurchaseResult::Success) {
        Grant();
    } else {
        // Whatever result is not Success is told to the player as a lack of gems, and the slot is
        // recorded as not bought.
        ToastExtension::ShowLocalizedToast(*_toast, LocalizeKey::No_Gem);
        _rewardService->SetHeroOfDayCardPurchaseState(_cardIndex, false);
    }
}

// Grants nothing by itself; the card changes only when OnPurchaseSuccessful hears of this pack.
void HeroOfDayCard::BuyWithMoneyClicked() {
    _shopService->BuyWithMoney(_productPackName);
}

void HeroOfDayCard::OnPurchaseSuccessful(const IPurchaseResult& purchaseResult) {
    // The event is not meant for one card, so each picks out its own purchase by pack name. Cards
    // configured with the same name would all respond.
    if (!_hero || purchaseResult.PackName() != _productPackName) {
        return;
    }
    // The shop manager has already handed over whatever the pack lists.
    const PackContents contents = _shopService->GetPurchaseItemsData(_productPackName);
    // A pack that lists the hero of the day has delivered the cards by now, and Grant would add
    // them twice. Without that entry, adding them falls to this card.
    if (std::ranges::count(contents, IShopService::HeroOfDayCurrencyId(), &VendorCurrencyItem::CurrnecyId) > 0) {
        MarkAsPurchased();
    } else {
        Grant();
    }
}

void HeroOfDayCard::MarkAsPurchased() {
    // Set before CheckPuchaseState, which reads the flag to draw the sold look.
    _isPurchased = true;
    CheckPuchaseState();
    _rewardService->SetHeroOfDayCardPurchaseState(_cardIndex, true);
}

void HeroOfDayCard::Grant() {
    // Marking comes first, so the progress is read before the new cards are added. The old figure
    // is not seen, because a bought card hides that section.
    MarkAsPurchased();
    _heroService->AddCart(_hero->CartName(), _cardCount);
}

} // namespace Pellory
