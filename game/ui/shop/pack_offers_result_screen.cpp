/*
 * Turns a list of purchased items into cards, choosing each card by the item's currency id; an id
 * that matches no branch adds none. SetData stores the purchase and RefreshTexts builds the screen
 * from what is stored, so it can be built again later. RefreshTexts, ShowItem and ShowCard share
 * _shownCount, which hands out the card views in order. Taps are counted from SetData on, and the
 * second one closes the screen.
 */
#include "game/ui/shop/pack_offers_result_screen.h"

#include <fmt/format.h>

#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_shop_service.h"
#include "game/ui/cards/chest_cart.h"

namespace Pellory {
namespace {

constexpr std::size_t MAGIC_CHEST_CARD_INDEX = 2;

} // namespace

void PackOffersResultScreen::Configure(const JsonView&) {
    _purchasedPackageNameLabel = Part<Label>("packageNameLabel");
    _chestCarts = PartsIn<ChestCart>("cards");
}

void PackOffersResultScreen::InjectProperties(IServiceProvider& services) {
    services.SetProperties(_localize, _shopService, _chestService, _event);
}

void PackOffersResultScreen::SetData(const PurchasedItems& purchasedItems, std::string_view packageNameKey) {
    // Each purchase starts its own count, so taps on an earlier result do not close this one
    // early.
    _clickCount = 0;
    _purchasedItems = purchasedItems;
    _packageNameKey = packageNameKey;
    RefreshTexts();
}

void PackOffersResultScreen::RefreshTexts() {
    // Reset together with hiding all the views, so a rebuild starts at the first view and leaves
    // no card over from the purchase before.
    _shownCount = 0;
    for (ChestCart* view : _chestCarts) {
        view->SetActive(false);
    }
    // The key is empty until SetData gives one, so a refresh before then ends with the cards
    // hidden and the label untouched.
    if (_packageNameKey.empty()) {
        return;
    }
    // The pack's name on a line of its own, so that it never breaks in two.
    _purchasedPackageNameLabel->SetText(fmt::format("{}\n{}", _localize->GetTermTranslation(LocalizeKey::You_Purchased),
                                                    _localize->GetTermTranslation(_packageNameKey)));
    for (const PurchasedItem& item : _purchasedItems) {
        ShowItem(item);
    }
}

void PackOffersResultScreen::ShowItem(const PurchasedItem& item) {
    const std::string& id = item.currencyId;
    if (id == IShopService::GemCurrencyId()) {
        // For gems and coins the amount goes into the title, and the count stays 0.
        ShowCard(&_chestService->GemCard(), 0, false, StringExtension::ToCachNumberString(item.quantity));
    } else if (id == IShopService::CoinCurrencyId()) {
        // Hours of income while nothing earns brought no coins, and no card says otherwise.
        if (const CurrencyCarrier coins = _shopService->GetCoinValueOfShopItem(item.quantity);
            coins > CurrencyCarrier::Zero()) {
            ShowCard(&_chestService->CoinCard(), 0, false, coins.ToString());
        }
    } else if (id.starts_with(IShopService::HeroCurrencyIdPrefix())) {
        // A hero is one new card without a title of its own. If there is no data for the hero,
        // ShowCard receives null and uses up no view.
        ShowCard(_chestService->GetHeroBaseData(_shopService->GetHeroNameFromCurrencyId(id)), 1, true, {});
    } else if (id.starts_with(IShopService::ChestCurrencyIdPrefix())) {
        const auto chestCards = _chestService->ChestCardData();
        // Only a Magic chest gets a card. The size test guards index 2: the list needs at least
        // three entries, otherwise the item is passed over.
        if (_shopService->GetChestTypeFromCurrencyId(id) == EChestType::Magic &&
            chestCards.size() > MAGIC_CHEST_CARD_INDEX) {
            ShowCard(&chestCards[MAGIC_CHEST_CARD_INDEX], item.quantity, false,
                     _localize->GetTermTranslation(LocalizeKey::Rare));
        }
    } else if (id == IShopService::NoAdCurrencyId()) {
        ShowCard(&_chestService->NoAdsCard(), 0, false, _localize->GetTermTranslation(LocalizeKey::No_Ads));
    } else if (id == IShopService::UnlockAllSlotsCurrencyId()) {
        // One item yields two cards here, so a purchase can need more views than it has items.
        for (const std::string_view slot : {LocalizeKey::Hero_Slot_2, LocalizeKey::Hero_Slot_3}) {
            ShowCard(&_chestService->NewHeroSlotCard(), 0, false, _localize->GetTermTranslation(slot));
        }
    }
}

void PackOffersResultScreen::ShowCard(const ChestCardBaseData* card, int count, bool isNew, std::string title) {
    // A card is dropped when it is null or when the views have run out. With four views,
    // _shownCount climbs from 0 to 4 and a fifth card is not shown.
    if (card && _shownCount < _chestCarts.size()) {
        ChestCart& view = *_chestCarts[_shownCount++];
        view.SetActive(true);
        view.SetData({card, count, isNew, std::move(title)});
    }
}

void PackOffersResultScreen::OnPointerClick(const PointerEvent&) {
    // The first tap may be left over from dismissing the dialog.
    if (++_clickCount > 1) {
        CloseSelf();
    }
}

void PackOffersResultScreen::OnClose(float delay) {
    BaseScreenItem::OnClose(delay);
    // Sent after the base class has done its closing, with the name that tells listeners which
    // screen it was.
    BroadcastEvent<EEventType::OnScreenClosed>(*_event, SCREEN_NAME);
}

} // namespace Pellory
