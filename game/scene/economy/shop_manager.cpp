/*
 * Turns purchase events into rewards and then walks through the screens that show them. Vendor
 * events carry a sku and are rebroadcast as OnPurchaseSucceeded or OnPurchaseFailed, which this
 * class also handles, so a purchase announced elsewhere takes the same path. A success grants the
 * lines of the pack, notes what was given in _purchasedItems, reports it and opens the result
 * dialog; from there ScreenClosed picks the next step. Chests wait in _boughtChests to be opened,
 * and those still waiting when the application loses focus or quits go to the chest service.
 */
#include "game/scene/economy/shop_manager.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/chest/hero_chest_cart_base_data.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_chest_screen.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_pack_offers_service.h"
#include "game/services/abstraction/i_reward_service.h"
#include "game/services/abstraction/i_shop_service.h"
#include "game/ui/shop/pack_offers_result_screen.h"
#include "game/ui/shop/shop_result_dialog.h"
#include "game/ui/shop/shop_screen.h"

namespace Pellory {
namespace {

// Tells a missing prefix from an empty rest: for the prefix "ab", "abc" gives "c", "ab" gives an
// empty view and "xab" gives nullopt. The result points into text, so it must not outlive the
// string behind it.
std::optional<std::string_view> AfterPrefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

// Offers without a case of their own, None among them, get an empty term.
std::string_view TitleTerm(EPackOffersTypes offer) {
    switch (offer) {
        case EPackOffersTypes::Starter:
            return LocalizeKey::Starter_Pack;
        case EPackOffersTypes::Premium:
            return LocalizeKey::Premium_Pack;
        case EPackOffersTypes::Mega:
            return LocalizeKey::NoAdMega_Pack;
        case EPackOffersTypes::Super:
            return LocalizeKey::Super_Hero_Pack;
        default:
            return {};
    }
}

} // namespace

ShopManager::ShopManager(IEvent& event, IShopService& shopService, IAdvertiseService& advertiseService,
                         ICurrencyService& currencyService, IHeroService& heroService, IRewardService& rewardService,
                         IGameplayService& gameplayService, IScreenStack& screenStack, IAnalytic& analytic,
                         ILocalize& localize, IToast& toast, IPackOffersService& packOffersService,
                         IChestService& chestService, IStorageOperation& storageOperation)
    : _event(event),
      _shopService(shopService),
      _advertiseService(advertiseService),
      _currencyService(currencyService),
      _heroService(heroService),
      _rewardService(rewardService),
      _gameplayService(gameplayService),
      _screenStack(screenStack),
      _analytic(analytic),
      _localize(localize),
      _toast(toast),
      _packOffersService(packOffersService),
      _chestService(chestService),
      _storageOperation(storageOperation) {
    ListenToEvent<EEventType::OnVendorPurchaseSucceeded>(event, {this, &ShopManager::VendorPurchaseSucceeded});
    ListenToEvent<EEventType::OnVendorPurchaseFailed>(event, {this, &ShopManager::VendorPurchaseFailed});
    ListenToEvent<EEventType::OnPurchaseSucceeded>(event, {this, &ShopManager::PurchaseSucceeded});
    ListenToEvent<EEventType::OnPurchaseFailed>(event, {this, &ShopManager::PurchaseFailed});
    ListenToEvent<EEventType::OnScreenClosed>(event, {this, &ShopManager::ScreenClosed});
    ListenToEvent<EEventType::OnApplicationStateChange>(event, {this, &ShopManager::OnApplicationStateChange});
    ListenToEvent<EEventType::OnApplicationQuit>(event, {this, &ShopManager::SaveUnopenedChests});
}

// The second value comes from the pack's name and present state, not from the argument, so it can
// differ from the sku that the vendor sent.
PurchaseResult ShopManager::MoneyResult(std::string_view sku) const {
    const std::string packName = _shopService.GetPurchaseItemPackNameBySku(sku);
    return {packName, _shopService.GetSkuConsideringPackState(packName), EPurchaseType::Money};
}

void ShopManager::VendorPurchaseSucceeded(std::string_view sku) {
    const PurchaseResult result = MoneyResult(sku);
    // A sku that leads to no known pack is turned into a failure. As its type is Money, it ends in
    // the failure dialog and not in the toast.
    if (_shopService.HasPack(result.PackName())) {
        BroadcastEvent<EEventType::OnPurchaseSucceeded>(_event, result);
    } else {
        Log::Error("The shop has no pack sold as \"{}\"", sku);
        BroadcastEvent<EEventType::OnPurchaseFailed>(_event, result);
    }
}

void ShopManager::VendorPurchaseFailed(std::string_view sku) {
    BroadcastEvent<EEventType::OnPurchaseFailed>(_event, MoneyResult(sku));
}

void ShopManager::PurchaseSucceeded(const IPurchaseResult& result) {
    // Emptied first, so that the offer's cards and the animations show this purchase alone, even
    // if the shop was not closed since the last one.
    _purchasedItems.clear();
    for (const VendorCurrencyItem& line : _shopService.GetPurchaseItemsData(result.PackName())) {
        Grant(line, result.PackName());
    }

    // An offer is recognised by its name: what follows the prefix must parse as an
    // EPackOffersTypes value. Any other pack leaves None, which makes ScreenClosed skip the
    // offer's cards.
    const auto offerName = AfterPrefix(result.PackName(), IShopService::PackOfferNamePrefix());
    _boughtOfferType = ParseEnum<EPackOffersTypes>(offerName.value_or("")).value_or(EPackOffersTypes::None);
    if (_boughtOfferType != EPackOffersTypes::None) {
        BroadcastEvent<EEventType::OnPackOfferBought>(_event, _boughtOfferType);
    }
    ReportSuccess(result);
    // Comes last, because closing the dialog leads to code that reads the offer type, the record
    // and the chest queue.
    ShowResultDialog(true);
}

// The first matching branch wins. Most branches then record the line under its own id; the random
// hero branch records the hero that was drawn instead, and an unknown id grants and records
// nothing.
void ShopManager::Grant(const IPurchaseCurrencyItem& line, std::string_view packName) {
    const std::string& id = line.CurrnecyId();
    const int quantity = line.Quantity();
    if (id == IShopService::NoAdCurrencyId()) {
        _advertiseService.SetNoAds();
        // The mega pack removes ads too, so what is left of it is worth less.
        _shopService.ChangeShopPackState(_packOffersService.GetOfferPackName(EPackOffersTypes::Mega),
                                         EShopPackState::Off);
    } else if (id == IShopService::GemCurrencyId()) {
        _currencyService.AddGem(quantity);
    } else if (id == IShopService::CoinCurrencyId()) {
        _currencyService.AddCoinWithoutBooster(_shopService.GetCoinValueOfShopItem(quantity));
    } else if (id.starts_with(IShopService::ChestCurrencyIdPrefix())) {
        // A quantity of 3 queues the same chest type three times. A negative one would become a
        // huge unsigned count in insert, so it is raised to 0.
        _boughtChests.insert(_boughtChests.end(), std::max(quantity, 0), _shopService.GetChestTypeFromCurrencyId(id));
    } else if (const auto heroName = AfterPrefix(id, IShopService::HeroCurrencyIdPrefix())) {
        _heroService.AddCart(*heroName, quantity);
    } else if (const auto rarityName = AfterPrefix(id, IShopService::RandomHeroCurrencyIdPrefix())) {
        GrantRandomHero(*rarityName, quantity);
        return;
    } else if (id == IShopService::UnlockAllSlotsCurrencyId()) {
        _heroService.UnlockAllSlots();
    } else if (id == IShopService::HeroOfDayCurrencyId()) {
        _heroService.AddCart(
            _rewardService.GetHeroOfDayNameByPackageName(packName, IShopService::HeroOfDayPackNamePrefix()), quantity);
    } else {
        return;
    }
    Record(id, quantity);
}

void ShopManager::GrantRandomHero(std::string_view rarityName, int quantity) {
    const EChestCardRarity rarity = ParseEnum<EChestCardRarity>(rarityName).value_or(EChestCardRarity::None);
    // If no hero comes back, nothing is added or recorded.
    if (const HeroChestCartBaseData* hero = _rewardService.GetRandomHero(rarity)) {
        _heroService.AddCart(hero->CartName(), quantity);
        // Recorded under the hero prefix, so a drawn hero merges with a pack line that names the
        // same hero.
        Record(std::string(IShopService::HeroCurrencyIdPrefix()) + hero->CartName(), quantity);
    }
}

// Keeps one entry per id: gem lines of 50 and 100 end as a single entry of 150, so the gem
// animation is broadcast once, with the sum.
void ShopManager::Record(std::string_view currencyId, int quantity) {
    const auto found = std::ranges::find(_purchasedItems, currencyId, &PurchasedItem::currencyId);
    if (found != _purchasedItems.end()) {
        found->quantity += quantity;
    } else {
        _purchasedItems.push_back({std::string(currencyId), quantity});
    }
}

void ShopManager::ReportSuccess(const IPurchaseResult& result) {
    AnalyticExtension::CustomEvent(_analytic,
                                   AnalyticKeys::CreateShopKey(result.Sku(), AnalyticKeys::BUY, result.PurchaseType()));
    if (_gameplayService.CurrentGameplayType() == EGamplayType::Festival) {
        AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::Festival::IN_FESTIVAL_PURCHASE, result.Sku(),
                                       result.Sku());
    }
}

void ShopManager::PurchaseFailed(const IPurchaseResult& result) {
    AnalyticExtension::CustomEvent(
        _analytic, AnalyticKeys::CreateShopKey(result.PackName(), AnalyticKeys::FAILED_BUY, result.PurchaseType()));
    // For a known pack not paid with money, the toast is the whole answer: no dialog opens.
    if (result.PurchaseType() != EPurchaseType::Money && _shopService.HasPack(result.PackName())) {
        _toast.ShowToast(_localize.GetTermTranslation(LocalizeKey::No_Gem), ToastExtension::TOAST_SECONDS);
        return;
    }
    // The failure dialog shares its screen name with the success one, so a type left set would
    // make its closing show an offer's cards.
    _boughtOfferType = EPackOffersTypes::None;
    ShowResultDialog(false);
}

// For an offer with two chests, closing the dialog opens the offer's cards, closing those opens
// the first chest, and that chest's screen is given the action that opens the second.
void ShopManager::ScreenClosed(std::string_view screenName) {
    if (screenName == ShopResultDialog::SCREEN_NAME && _boughtOfferType != EPackOffersTypes::None) {
        ShowPackOfferResult();
    } else if (screenName == ShopResultDialog::SCREEN_NAME || screenName == PackOffersResultScreen::SCREEN_NAME) {
        ShowNextChest();
    } else if (screenName == ShopScreen::SCREEN_NAME) {
        PlayPurchaseAnimations();
    }
}

void ShopManager::ShowResultDialog(bool isSuccess) {
    if (auto* dialog = _screenStack.ShowScreen<ShopResultDialog>(
            ShopResultDialog::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::Queue)) {
        dialog->SetData(isSuccess);
    }
}

void ShopManager::ShowPackOfferResult() {
    // A copy, because showing the screen closes the shop underneath, and that clears the record.
    const PurchasedItems items = _purchasedItems;
    // The exchange resets the type, so the next result dialog to close goes on to the chests
    // unless another offer was bought.
    const std::string_view title = TitleTerm(std::exchange(_boughtOfferType, EPackOffersTypes::None));
    if (auto* screen = _screenStack.ShowScreen<PackOffersResultScreen>(
            PackOffersResultScreen::SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::Close)) {
        screen->SetData(items, title);
    }
}

void ShopManager::ShowNextChest() {
    if (_boughtChests.empty()) {
        return;
    }
    if (auto* screen = _screenStack.ShowScreen<IChestScreen>(IChestScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                                             EPreviousScreenAct::Close)) {
        // Taken off the queue only once there is a screen, so a chest stays queued if none opens.
        // The pop comes before the emptiness test: with two chests, the first screen gets the
        // action and the second an empty one.
        const EChestType chestType = _boughtChests.front();
        _boughtChests.pop_front();
        screen->SetData(chestType, _boughtChests.empty() ? Action<>() : Action<>(this, &ShopManager::ShowNextChest));
    }
}

void ShopManager::PlayPurchaseAnimations() {
    // The exchange empties the record as it is taken, so closing the shop again does not replay
    // the same purchase.
    for (const PurchasedItem& item : std::exchange(_purchasedItems, {})) {
        if (item.currencyId == IShopService::CoinCurrencyId()) {
            BroadcastEvent<EEventType::AddCoinAnimation>(_event);
        } else if (item.currencyId == IShopService::GemCurrencyId()) {
            BroadcastEvent<EEventType::AddGemAnimation>(_event, item.quantity);
        } else if (item.currencyId == IShopService::UnlockAllSlotsCurrencyId()) {
            for (int slot = 1; slot <= _heroService.MaxHeroExtraSlotCount(); ++slot) {
                BroadcastEvent<EEventType::OnPlayUnlockedHeroSlotsAnimation>(_event, slot);
            }
        }
    }
}

void ShopManager::OnApplicationStateChange(bool hasFocus) {
    if (!hasFocus) {
        SaveUnopenedChests();
    }
}

void ShopManager::SaveUnopenedChests() {
    if (_boughtChests.empty()) {
        return;
    }
    // The queue is emptied as its chests move to the service, so losing focus and then quitting
    // does not add them twice, and a later ShowNextChest finds nothing to open.
    for (const EChestType chestType : std::exchange(_boughtChests, {})) {
        _chestService.AddChest(chestType);
    }
    // The app service heard the same event first, and has already made its own save.
    _storageOperation.ForceSave();
}

} // namespace Pellory
